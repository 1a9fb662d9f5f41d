#pragma once
#include <optional>

#include <glm/vec2.hpp>

namespace atelier {

class Camera;
class ModelView;

// A rectangle of screen pixels, origin bottom-left.
struct ScreenBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool intersects(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// Where the model's head (her face and the hair and what she wears on it) is drawn through `camera`: the
// box around it on the screen. None when she is hidden or nothing of her head is in front of the camera.
std::optional<ScreenBox> HeadOnScreen(ModelView& view, const Camera& camera);

}  // namespace atelier
