// Pictures of the screens after a level's reward: the rays behind the big-level reward's jar and its
// "完成" badge, the lottery's gift boxes (closed and opened) and its title ribbon, and the salesman's reel:
// its frame, the highlight of the selection window and the card under each picture.
#include <cmath>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// Soft golden rays from the middle, for a reward that shines.
SpritePicture rewardLightRays() {
    SpritePainter p(512, 512);
    const V c(256, 256);
    for (int i = 0; i < 12; ++i) {
        const float a0 = glm::radians(30.0f * static_cast<float>(i));
        const float a1 = a0 + glm::radians(13.0f);
        const V e0 = c + V(std::cos(a0), std::sin(a0)) * 250.0f;
        const V e1 = c + V(std::cos(a1), std::sin(a1)) * 250.0f;
        p.fill(polygon({c, e0, e1}), kSun.light.withAlpha(0.45f));
    }
    for (int i = 0; i < 5; ++i) p.fill(circle(c, 120.0f - i * 20.0f), Color::white().withAlpha(0.08f + i * 0.05f));
    return p.finish();
}

// A round tag with a tick and "完成".
SpritePicture dayCompleteBadge() {
    SpritePainter p(240, 96);
    p.shadow(roundRect({8, 10}, {232, 90}, 36), {0, 5}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(roundRect({8, 6}, {232, 86}, 36), Paint::gradient(kMint.light, kMint.fill, 6, 86), kMint.deep, 5);
    p.fill(path({{34, 46}, {48, 60}, {72, 32}}, 6), Color::white());
    p.text("完成!", 40, {146, 46}, Color::white(), kMint.deep, 3);
    return p.finish();
}

// A gift box: closed, a pink box with a golden ribbon and bow; opened, its lid tipped off and light rising.
SpritePicture giftBoxPicture(bool open) {
    SpritePainter p(200, 200);
    p.fill(ellipse({100, 186}, {78, 10}), Color::black().withAlpha(0.18f));
    const Shape box = roundRect({32, 92}, {168, 184}, 12);
    if (open) {
        p.fill(polygon({{40, 96}, {160, 96}, {190, 4}, {10, 4}}), kSun.light.withAlpha(0.45f));
        for (V s : {V(64, 40), V(136, 30), V(100, 60)}) p.fill(star(s, 12, 5, 4), Color::white());
    }
    p.fillOutlined(box, Paint::gradient(kPink.light, kPink.fill, 92, 184), kPink.deep, 5);
    p.fill(roundRect({88, 92}, {112, 184}, 2), kSun.fill);
    if (open) {
        // The lid lies tipped against the box.
        const Shape lid = rotate(roundRect({20, 58}, {180, 90}, 10), {30, 90}, -18.0f);
        p.fillOutlined(lid, Paint::gradient(kPink.light, kPink.fill, 40, 90), kPink.deep, 5);
        return p.finish();
    }
    p.fillOutlined(roundRect({22, 66}, {178, 100}, 10), Paint::gradient(kPink.light, kPink.fill, 66, 100), kPink.deep, 5);
    p.fill(roundRect({88, 66}, {112, 100}, 2), kSun.fill);
    p.fillOutlined(ellipse({76, 52}, {26, 16}), kSun.fill, kSun.deep, 4);
    p.fillOutlined(ellipse({124, 52}, {26, 16}), kSun.fill, kSun.deep, 4);
    p.fillOutlined(circle({100, 58}, 12), kSun.light, kSun.deep, 4);
    p.text("?", 40, {100, 142}, Color::white(), kPink.deep, 3);
    return p.finish();
}

// The reel's frame: a golden rim round a cream window, sliced.
SpritePicture reelFramePicture() {
    SpritePainter p(160, 160);
    p.shadow(roundRect({6, 10}, {154, 156}, 30), {0, 6}, 6, Color::black().withAlpha(0.25f));
    p.fillOutlined(roundRect({6, 6}, {154, 150}, 30), Paint::gradient(kSun.light, kSun.fill, 6, 150), kSun.deep, 6);
    p.fillOutlined(roundRect({22, 22}, {138, 134}, 20), kCream, shade(kSun.deep, 0.9f), 4);
    return p.finish({56, 56, 56, 56});
}

// The selection window's highlight: a bright pink rim with a light glaze, sliced.
SpritePicture reelHighlightPicture() {
    SpritePainter p(120, 120);
    p.fill(roundRect({4, 4}, {116, 116}, 24), kPink.light.withAlpha(0.25f));
    p.stroke(roundRect({6, 6}, {114, 114}, 22), kPink.deep, 8);
    p.stroke(roundRect({14, 14}, {106, 106}, 16), Color::white().withAlpha(0.8f), 3);
    return p.finish({40, 40, 40, 40});
}

// The white card each picture of the reel lies on.
SpritePicture reelCardPicture() {
    SpritePainter p(128, 128);
    p.fillOutlined(roundRect({6, 6}, {122, 122}, 22), Paint::gradient(Color::white(), kCream, 6, 122), kStone.fill, 3);
    return p.finish({40, 40, 40, 40});
}

}  // namespace

std::optional<SpritePicture> BuildRewardSprite(std::string_view name) {
    if (name == "Light_Rays") return rewardLightRays();
    if (name == "DayComplete") return dayCompleteBadge();
    if (name == "GiftBox_Close") return giftBoxPicture(false);
    if (name == "GiftBox_Open") return giftBoxPicture(true);
    if (name == "Reel_Frame") return reelFramePicture();
    if (name == "Reel_Highlight") return reelHighlightPicture();
    if (name == "Reel_Card") return reelCardPicture();
    return std::nullopt;
}

}  // namespace atelier::content
