#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/math/color.h"

namespace atelier {

class GameObject;
class Image;
class RectTransform;
class Text;

// Small helpers for building views in code: every UI object is on the UI layer and has a rectangle.
GameObject& createUiObject(GameObject& parent, std::string name);
// A rectangle pinned to `anchor` of its parent, `size` big, its pivot at `anchoredPosition` from the anchor.
RectTransform& placeUi(GameObject& object, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 anchoredPosition = {0, 0});
// A plain coloured block or picture stretched over its parent.
Image& addFullImage(GameObject& parent, std::string name, Color color);
// A label pinned like placeUi: its caption, font size and colour; it never takes the finger.
Text& addLabel(GameObject& parent, std::string name, std::string caption, int fontSize, Color color,
               glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition = {0, 0});

}  // namespace atelier
