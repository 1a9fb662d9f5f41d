// Pictures of the unlock screens: the light rays behind a new object. (Their headlines and the tools' name
// plates are among the widgets.)
#include <cmath>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// Soft golden rays round a bright middle.
SpritePicture unlockLightRays() {
    constexpr int kSize = 256;
    SpritePainter p(kSize, kSize);
    const V c(kSize * 0.5f, kSize * 0.5f);
    for (int i = 0; i < 12; ++i) {
        const float a0 = glm::radians(30.0f * static_cast<float>(i));
        const float a1 = a0 + glm::radians(13.0f);
        const float r = kSize * 0.5f - 2.0f;
        p.fill(polygon({c, c + V(std::cos(a0), std::sin(a0)) * r, c + V(std::cos(a1), std::sin(a1)) * r}),
               kSun.light.withAlpha(0.32f));
    }
    for (int i = 0; i < 5; ++i)
        p.fill(circle(c, 70.0f - i * 12.0f), Color::white().withAlpha(0.12f + i * 0.05f));
    return p.finish();
}

}  // namespace

std::optional<SpritePicture> BuildUnlockSprite(std::string_view name) {
    if (name == "UnlockLight") return unlockLightRays();
    return std::nullopt;
}

}  // namespace atelier::content
