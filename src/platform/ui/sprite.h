#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/cpu_texture.h"

namespace atelier {

// A picture from a sprite atlas, looked up by name. The atlas owns sprites for the whole run; messages and
// panels hold them shared. One sprite pixel is one canvas unit at native size.
struct Sprite {
    Sprite() = default;
    explicit Sprite(std::string spriteName) : name(std::move(spriteName)) {}

    std::string name;
    std::shared_ptr<const CpuTexture> texture;  // none: a name the atlas did not know (draws nothing)
    glm::vec2 uvMin{0.0f, 0.0f};                // in the texture, (0, 0) top-left
    glm::vec2 uvMax{1.0f, 1.0f};
    glm::vec2 size{0.0f, 0.0f};                // pixels
    glm::vec4 border{0.0f, 0.0f, 0.0f, 0.0f};  // left, bottom, right, top pixels kept unstretched when sliced

    bool empty() const { return !texture || !(size.x > 0.0f) || !(size.y > 0.0f); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace atelier
