// Pictures of the unlock screens: the light rays behind a new object, the headline of each category
// ("NewTitle_4" .. "NewTitle_8") and the name plate of each tool kind ("NewTools_1" .. "NewTools_9").
#include <array>
#include <cmath>
#include <string>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// Soft golden rays round a bright middle.
SpritePicture lightRays() {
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
    for (int i = 0; i < 5; ++i) p.fill(circle(c, 70.0f - i * 12.0f), Color::white().withAlpha(0.12f + i * 0.05f));
    return p.finish();
}

// A ribbon banner with the headline and a star on each side.
SpritePicture headline(const char* words, const Swatch& s) {
    SpritePainter p(560, 160);
    const auto tail = [](float x0, float x1, float notch) {
        return polygon({{x0, 50}, {x1, 50}, {x1, 130}, {x0, 130}, {notch, 90}});
    };
    p.fillOutlined(tail(6, 80, 34), s.deep, shade(s.deep, 0.8f), 3);
    p.fillOutlined(tail(554, 480, 526), s.deep, shade(s.deep, 0.8f), 3);
    p.shadow(roundRect({50, 22}, {510, 118}, 28), {0, 6}, 6, Color::black().withAlpha(0.22f));
    p.fillOutlined(roundRect({50, 18}, {510, 114}, 28), Paint::gradient(s.light, s.fill, 18, 114), s.deep, 5);
    p.fill(roundRect({70, 26}, {490, 50}, 10), Color::white().withAlpha(0.35f));
    for (V at : {V(92, 66), V(468, 66)}) p.fillOutlined(star(at, 20, 9, 5), kSun.light, kSun.deep, 2);
    p.text(words, 58, {280, 66}, Color::white(), s.deep, 4);
    return p.finish();
}

// A cream plate with the tool's name.
SpritePicture namePlate(const char* name) {
    SpritePainter p(380, 110);
    p.shadow(roundRect({8, 10}, {372, 100}, 40), {0, 5}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(roundRect({8, 6}, {372, 96}, 40), Paint::gradient(Color::white(), kCream, 6, 96), kPink.deep, 5);
    p.text(name, 44, {190, 51}, kInk);
    return p.finish();
}

struct Headline {
    const char* words;
    const Swatch* swatch;
};

}  // namespace

std::optional<SpritePicture> BuildUnlockSprite(std::string_view name) {
    if (name == "UnlockLight") return lightRays();
    if (auto n = numberAfter(name, "NewTitle_"); n && *n >= 4 && *n <= 8) {
        const std::array<Headline, 5> titles = {{{"新工具!", &kPink},
                                                 {"新颜料!", &kSky},
                                                 {"新花纹!", &kLilac},
                                                 {"新珍珠!", &kMint},
                                                 {"新美甲!", &kPink}}};
        const Headline& h = titles[static_cast<std::size_t>(*n - 4)];
        return headline(h.words, *h.swatch);
    }
    if (auto n = numberAfter(name, "NewTools_"); n && *n >= 1 && *n <= 9) {
        static constexpr std::array<const char*, 9> kNames = {"剪刀",     "喷漆罐", "滚刷",     "首饰架", "衣物粉碎器",
                                                             "指甲打磨器", "粘毛棒", "剃须套装", "熨斗"};
        return namePlate(kNames[static_cast<std::size_t>(*n - 1)]);
    }
    return std::nullopt;
}

}  // namespace atelier::content
