#pragma once
#include <glm/vec2.hpp>

namespace atelier {

class GameObject;

// Applies the enabled content-size fitters and horizontal layout groups of a branch, and keeps sliders'
// fills and handles at their values. Runs every frame before drawing; screens may also call it to have
// sizes settled at once.
void layoutUiTree(GameObject& root);

// What an element would like to be: a layout group's row, a text's extent, a picture's pixel size, or else
// its current size.
glm::vec2 preferredSizeOf(const GameObject& object);

}  // namespace atelier
