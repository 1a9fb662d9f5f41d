// Pictures of the start, playing and success screens: the level strip and its badges, the target bubble,
// the title bar, the order frame, the choice cards, the cutting prompt, the photo card with its ribbon and
// the reward's multiplier badge.
#include <string>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// A cream pill with a pink rim, sliced so that it stretches to any width.
SpritePicture stripBackground() {
    SpritePainter p(160, 96);
    p.fill(roundRect({4, 10}, {156, 92}, 40), Color::black().withAlpha(0.14f));
    p.fillOutlined(roundRect({4, 4}, {156, 86}, 40), Paint::gradient(Color::white(), kCream, 4, 86),
                   kPink.deep, 5);
    p.stroke(roundRect({14, 14}, {146, 76}, 30), kPink.light, 3);
    return p.finish({48, 48, 48, 48});
}

// A round badge for a big-level number: the current one glows pink, the next one is a calm lilac.
SpritePicture levelBadge(bool now) {
    const Swatch s = now ? kPink : kLilac;
    SpritePainter p(100, 100);
    p.fill(circle({50, 54}, 44), s.deep);
    p.fillOutlined(circle({50, 48}, 44), Paint::gradient(s.light, s.fill, 4, 92), s.deep, 4);
    p.stroke(circle({50, 48}, 36), Color::white().withAlpha(0.75f), 3);
    p.fill(ellipse({50, 28}, {24, 9}), Color::white().withAlpha(0.35f));
    return p.finish();
}

// A white speech bubble whose tail points down at the model.
SpritePicture targetBubble() {
    SpritePainter p(240, 270);
    const Shape body =
        unite(roundRect({10, 10}, {230, 226}, 40), polygon({{98, 220}, {142, 220}, {120, 262}}));
    p.shadow(body, {0, 6}, 6, Color::black().withAlpha(0.2f));
    p.fillOutlined(body, Paint::gradient(Color::white(), kCream, 10, 262), kPink.deep, 5);
    p.stroke(roundRect({24, 24}, {216, 212}, 30), kPink.light, 3);
    return p.finish();
}

// The bar behind the step title: white with a pink rim, sliced.
SpritePicture titleBar() {
    SpritePainter p(160, 96);
    p.fill(roundRect({4, 10}, {156, 92}, 40), Color::black().withAlpha(0.18f));
    p.fillOutlined(roundRect({4, 4}, {156, 86}, 40), Paint::gradient(kPink.light, kPink.fill, 4, 86),
                   kPink.deep, 5);
    p.fill(roundRect({20, 12}, {140, 34}, 10), Color::white().withAlpha(0.35f));
    return p.finish({48, 48, 48, 48});
}

// The card the level's target picture is pinned to in the corner.
SpritePicture orderFrame() {
    SpritePainter p(200, 230);
    p.shadow(roundRect({10, 14}, {194, 224}, 24), {0, 5}, 5, Color::black().withAlpha(0.22f));
    p.fillOutlined(roundRect({8, 10}, {192, 220}, 24), Paint::gradient(Color::white(), kCream, 10, 220),
                   kPink.deep, 5);
    p.fillOutlined(circle({100, 14}, 12), Paint::gradient(kSun.light, kSun.fill, 2, 26), kSun.deep, 3);
    return p.finish();
}

// The white card under a choice picture.
SpritePicture choiceCard() {
    SpritePainter p(160, 160);
    p.fill(roundRect({6, 12}, {154, 156}, 28), Color::black().withAlpha(0.15f));
    p.fillOutlined(roundRect({6, 6}, {154, 150}, 28), Paint::gradient(Color::white(), kCream, 6, 150),
                   kStone.fill, 3);
    return p.finish({44, 44, 44, 44});
}

// The soft band the choices sit on.
SpritePicture choiceRowBackground() {
    SpritePainter p(160, 120);
    p.fill(roundRect({4, 4}, {156, 116}, 44), Color::white().withAlpha(0.55f));
    p.stroke(roundRect({6, 6}, {154, 114}, 42), Color::white().withAlpha(0.9f), 4);
    return p.finish({56, 56, 56, 56});
}

// The pulsing prompt of the cutting step: a tag with a dashed line and its text.
SpritePicture cutPrompt() {
    SpritePainter p(420, 120);
    p.shadow(roundRect({10, 14}, {410, 110}, 40), {0, 5}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(roundRect({10, 10}, {410, 104}, 40), Paint::gradient(kSun.light, kSun.fill, 10, 104),
                   kSun.deep, 5);
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 14.0f;
        p.fill(roundRect({x, 54}, {x + 8, 60}, 2), kSun.deep);
    }
    p.text("沿虚线剪开", 40, {262, 56}, Color::white(), kSun.deep, 3);
    return p.finish();
}

// The card the outfit photo is pinned to: white with a pink rim, a deeper bottom edge like an instant photo,
// a strip of tape at the top and a scatter of little stars in the corners. Sliced, so the photo decides
// its size.
SpritePicture photoCard() {
    SpritePainter p(200, 240);
    p.shadow(roundRect({10, 14}, {190, 232}, 26), {0, 7}, 7, Color::black().withAlpha(0.25f));
    p.fillOutlined(roundRect({8, 8}, {192, 228}, 26), Paint::gradient(Color::white(), kCream, 8, 228),
                   kPink.deep, 6);
    p.stroke(roundRect({20, 20}, {180, 216}, 18), kPink.light, 3);
    p.fill(polygon({{70, 0}, {130, 0}, {134, 26}, {66, 26}}), kSun.light.withAlpha(0.85f));
    p.stroke(polygon({{70, 0}, {130, 0}, {134, 26}, {66, 26}}), kSun.fill.withAlpha(0.9f), 2);
    for (V c : {V(28, 206), V(172, 206)}) p.fill(star(c, 9, 4, 5), kPink.fill);
    return p.finish({60, 60, 60, 60});
}

// The ribbon across the top of the photo card.
SpritePicture successRibbon() {
    SpritePainter p(420, 120);
    const auto tail = [](float x0, float x1, float notch) {
        return polygon({{x0, 34}, {x1, 34}, {x1, 104}, {x0, 104}, {notch, 69}});
    };
    p.fillOutlined(tail(6, 66, 26), kPink.deep, shade(kPink.deep, 0.8f), 3);
    p.fillOutlined(tail(414, 354, 394), kPink.deep, shade(kPink.deep, 0.8f), 3);
    p.shadow(roundRect({40, 12}, {380, 92}, 22), {0, 5}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(roundRect({40, 10}, {380, 90}, 22), Paint::gradient(kPink.light, kPink.fill, 10, 90),
                   kPink.deep, 5);
    p.fill(roundRect({58, 18}, {362, 40}, 10), Color::white().withAlpha(0.35f));
    p.text("完美!", 50, {210, 52}, Color::white(), kPink.deep, 3);
    return p.finish();
}

// The round tag that says how many times the reward is paid.
SpritePicture multipleBadge(int times) {
    SpritePainter p(96, 96);
    p.fill(star({48, 52}, 44, 36, 12), kSun.deep);
    p.fillOutlined(star({48, 48}, 44, 36, 12), Paint::gradient(kSun.light, kSun.fill, 4, 92), kSun.deep, 4);
    p.text("x" + std::to_string(times), 36, {48, 48}, Color::white(), kSun.deep, 3);
    return p.finish();
}

}  // namespace

std::optional<SpritePicture> BuildScreenSprite(std::string_view name) {
    if (name == "LevelStrip_Bg") return stripBackground();
    if (name == "LevelBadge_Now") return levelBadge(true);
    if (name == "LevelBadge_Next") return levelBadge(false);
    if (name == "Target_Bubble") return targetBubble();
    if (name == "TitleBar_Bg") return titleBar();
    if (name == "OrderFrame") return orderFrame();
    if (name == "ChooseCard") return choiceCard();
    if (name == "ChooseRow_Bg") return choiceRowBackground();
    if (name == "Prompt_Cut") return cutPrompt();
    if (name == "PhotoCard") return photoCard();
    if (name == "SuccessRibbon") return successRibbon();
    if (auto n = numberAfter(name, "Multiple_"); n && *n >= 2 && *n <= 9) return multipleBadge(*n);
    return std::nullopt;
}

}  // namespace atelier::content
