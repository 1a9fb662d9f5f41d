// Buttons, switches, tabs, frames, icons and the tutorial hand of the UI atlas.
#include <cmath>
#include <map>
#include <string>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// A glossy pill button, sliced so that it stretches to any width.
SpritePicture pillButton(const Swatch& s, int w = 240, int h = 96) {
    // The deep shape ends 6 pixels lower than the body painted over it, so only a strip along the
    // bottom stays visible. It has to be painted first.
    SpritePainter p(w, h);
    // At h = 96 this is about 40, just under half of the body's 82 pixel height, which gives the
    // pill its round ends. Below a height of about 88 it would be more than half.
    const float r = static_cast<float>(h) * 0.42f;
    const Shape body = roundRect({4, 4}, {w - 4.0f, h - 10.0f}, r);
    p.fill(roundRect({4, 10}, {w - 4.0f, h - 4.0f}, r), s.deep);  // the button's thickness
    p.fillOutlined(body, Paint::gradient(s.light, s.fill, 4, h - 10.0f), s.deep, 4);
    p.fill(roundRect({18, 12}, {w - 18.0f, h * 0.42f}, r * 0.6f), Color::white().withAlpha(0.35f));
    // Half the height is 48 here, more than the 44 or so pixels that the inset and the corner
    // radius take up. The round ends therefore stay inside the border, and the 144 columns between
    // them stretch.
    const float b = static_cast<float>(h) * 0.5f;
    return p.finish({b, b, b, b});
}

SpritePicture roundButton(const Swatch& s, int size = 120) {
    SpritePainter p(size, size);
    const float c = size * 0.5f;
    // At size 120 this disc reaches the bottom row while the face above it ends at 112, leaving 8
    // pixels of deep colour as the button's thickness.
    p.fill(circle({c, c + 4}, c - 4), s.deep);
    p.fillOutlined(circle({c, c - 2}, c - 6), Paint::gradient(s.light, s.fill, 0, size), s.deep, 4);
    p.fill(ellipse({c, c * 0.62f}, {c * 0.55f, c * 0.25f}), Color::white().withAlpha(0.35f));
    return p.finish();
}

SpritePicture settingsSwitch(bool on) {
    SpritePainter p(200, 100);
    const Swatch s = on ? kMint : kStone;
    // The gradient runs from fill to light, the reverse of the buttons, so the track does not look
    // raised like them.
    p.fillOutlined(roundRect({6, 14}, {194, 86}, 36), Paint::gradient(s.fill, s.light, 14, 86), s.deep, 4);
    const V knob = on ? V(150, 50) : V(50, 50);
    // The shadow goes between the track and the knob: painted later it would darken the knob,
    // painted earlier the track would cover it.
    p.shadow(circle(knob, 38), {0, 4}, 4, Color::black().withAlpha(0.25f));
    p.fillOutlined(circle(knob, 38), Paint::gradient(Color::white(), kCream, 12, 88), s.deep, 3);
    // The caption sits in the half that the knob leaves free: with the knob at x 150 it is centred
    // on 62, and with the knob at 50 on 138.
    p.text(on ? "开" : "关", 34, on ? V(62, 50) : V(138, 50), Color::white(), s.deep, 2);
    return p.finish();
}

SpritePicture tab(bool pressed) {
    const Swatch s = pressed ? kPink : kStone;
    SpritePainter p(160, 96);
    // The box runs down to 120 in a picture 96 high, so the bottom outline and nearly all of the
    // lower corners are cut off and the tab looks open below. A pressed tab starts 12 pixels
    // higher.
    p.fillOutlined(roundRect({4, pressed ? 4.0f : 16.0f}, {156, 120}, 28),
                   Paint::gradient(s.light, s.fill, 0, 96), s.deep, 4);
    return p.finish({40, 0, 40, 40});
}

SpritePicture frame(Color line, float width, Color fill, int size = 160, bool corners = false) {
    SpritePainter p(size, size);
    const float m = 4.0f;
    p.fill(roundRect({m, m}, {size - m, size - m}, 26), fill);
    // The line's path is inset by half its width, so at width 10 it runs 9 pixels from the
    // picture's edge. A wider line thus grows inwards instead of spilling over the edge of the
    // fill.
    p.stroke(roundRect({m + width * 0.5f, m + width * 0.5f},
                       {size - m - width * 0.5f, size - m - width * 0.5f}, 24),
             line, width);
    // Each star reaches from 9 to 35 pixels from its two nearest edges, inside the 40 pixel
    // border, so stretching the frame does not distort it. A larger star or border change must
    // keep that relation.
    if (corners)
        for (V c : {V(22, 22), V(size - 22.0f, 22), V(22, size - 22.0f), V(size - 22.0f, size - 22.0f)})
            p.fill(star(c, 13, 6, 5), Color::white());
    return p.finish({40, 40, 40, 40});
}

SpritePicture lockedCell() {
    SpritePainter p(160, 160);
    p.fillOutlined(roundRect({6, 6}, {154, 154}, 26), Paint::gradient(kStone.light, kStone.fill, 6, 154),
                   kStone.deep, 4);
    // The shackle is a full rounded ring, and the lock's body, painted next from y 74 down, hides
    // its lower part. The keyhole comes last, as a disc and a slot that overlap.
    p.stroke(roundRect({60, 44}, {100, 96}, 20), kStone.deep, 10);
    p.fillOutlined(roundRect({48, 74}, {112, 122}, 10), kStone.deep, shade(kStone.deep, 0.8f), 2);
    p.fill(circle({80, 94}, 7), kStone.light);
    p.fill(roundRect({77, 96}, {83, 110}, 3), kStone.light);
    // The lock lies within the middle 80 pixels, not in the border, so it is scaled along with the
    // cell.
    return p.finish({40, 40, 40, 40});
}

SpritePicture coin(int size = 96) {
    SpritePainter p(size, size);
    const float c = size * 0.5f;
    // At size 96 this darker disc ends at y 95 and the face at 90, which shows 5 pixels of edge
    // below the coin.
    p.fill(circle({c, c + 3}, c - 4), shade(kSun.deep, 0.85f));
    p.fillOutlined(circle({c, c - 1}, c - 5), Paint::gradient(kSun.light, kSun.fill, 0, size), kSun.deep, 4);
    p.stroke(circle({c, c - 1}, c * 0.62f), kSun.deep.withAlpha(0.6f), 3);
    p.fill(star({c, c}, c * 0.42f, c * 0.18f, 5), Color::white().withAlpha(0.85f));
    return p.finish();
}

SpritePicture tick(bool done) {
    SpritePainter p(64, 64);
    const Swatch s = done ? kMint : kStone;
    p.fillOutlined(circle({32, 32}, 28), Paint::gradient(s.light, s.fill, 4, 60), s.deep, 3);
    // A level not yet done keeps the bare grey disc, without a mark.
    if (done) p.fill(polygon({{17, 33}, {27, 43}, {48, 21}, {52, 26}, {27, 51}, {12, 38}}), Color::white());
    return p.finish();
}

// The tutorial hand, pointing up-left; pressing, the finger tip squashes and a ring shows the touch.
SpritePicture hand(bool pressing) {
    SpritePainter p(160, 180);
    const Color skin = Color::fromBytes(255, 226, 205);
    const Color line = Color::fromBytes(170, 110, 100);
    // Only the finger's tip and its nail move by this amount. The finger's lower end stays at y
    // 100, so pressing shortens it from 66 to 58 pixels between its end points while the rest of
    // the hand keeps its place in both pictures.
    const float dip = pressing ? 8.0f : 0.0f;
    // Painted before the hand, so the finger covers part of the ring. It stays at the unpressed
    // tip's position, without `dip`.
    if (pressing) p.stroke(circle({52, 34}, 26), Color::white().withAlpha(0.9f), 6);
    Shape finger = capsule({52, 34 + dip}, {60, 100}, 17);
    Shape palm = roundRect({52, 88}, {138, 168}, 34);
    Shape knuckles = unite(unite(capsule({82, 90}, {84, 106}, 15), capsule({106, 94}, {108, 110}, 15)),
                           capsule({128, 100}, {130, 118}, 13));
    Shape thumb = capsule({50, 130}, {30, 104}, 14);
    // The parts are joined before painting so that the shadow and the outline follow one
    // silhouette. Painted one by one, each part would draw its outline across its neighbours.
    Shape whole = unite(unite(finger, palm), unite(knuckles, thumb));
    p.shadow(whole, {4, 6}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(whole, Paint::gradient(Color::white(), skin, 20, 170), line, 5);
    p.fill(roundRect({42, 26 + dip}, {62, 44 + dip}, 8), Color::fromBytes(255, 240, 235));
    // The cuff comes last because it has to cover the lower end of the palm, which reaches y 168.
    p.fill(roundRect({40, 150}, {150, 180}, 10), kSky.fill);
    p.stroke(roundRect({40, 150}, {150, 180}, 10), kSky.deep, 4);
    return p.finish();
}

SpritePicture glow() {
    // The discs shrink from radius 60 to 15 while their alpha rises from 0.16 to 0.36. The rim
    // gets one layer and the middle all six, which add up to about 0.84 with usual source-over
    // blending.
    SpritePainter p(128, 128);
    for (int i = 0; i < 6; ++i)
        p.fill(circle({64, 64}, 60.0f - i * 9.0f), Color::white().withAlpha(0.16f + i * 0.04f));
    return p.finish();
}

SpritePicture adIcon(int style) {
    // A small film screen with a play triangle; the variants sit on different buttons.
    const Swatch s = style == 1 ? kSun : style == 2 ? kMint : style == 3 ? kPink : kSky;
    SpritePainter p(96, 80);
    p.fillOutlined(roundRect({4, 6}, {92, 74}, 14), Paint::gradient(Color::white(), s.light, 6, 74), s.deep,
                   4);
    p.fill(polygon({{38, 24}, {38, 56}, {64, 40}}), s.deep);
    p.fill(circle({82, 14}, 11), Color::fromBytes(255, 90, 110));
    p.text("AD", 11, {82, 14}, Color::white());
    return p.finish();
}

SpritePicture spinner() {
    SpritePainter p(80, 80);
    // With y pointing down, growing angles run clockwise from the right. The dots swell from
    // radius 4 to 8.9 and their alpha climbs from 0.3 to 0.93, which gives the still picture a
    // direction of turning.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const V c = V(40, 40) + V(std::cos(a), std::sin(a)) * 26.0f;
        p.fill(circle(c, 4.0f + i * 0.7f), kSky.deep.withAlpha(0.3f + i * 0.09f));
    }
    return p.finish();
}

// Each known name paints a coloured disc first and a mostly white symbol on top. An unknown name
// leaves the canvas untouched, and BuildWidgetSprite relies on that blank picture to tell that
// there is no such icon.
SpritePicture icon(std::string_view which) {
    SpritePainter p(96, 96);
    const Color white = Color::white();
    if (which == "Close") {
        p.fillOutlined(
            circle({48, 48}, 42),
            Paint::gradient(Color::fromBytes(255, 150, 150), Color::fromBytes(240, 100, 110), 0, 96),
            Color::fromBytes(190, 60, 80), 4);
        p.fill(capsule({33, 33}, {63, 63}, 7), white);
        p.fill(capsule({63, 33}, {33, 63}, 7), white);
    } else if (which == "Settings") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kLilac.light, kLilac.fill, 0, 96), kLilac.deep,
                       4);
        // Eight spokes from the centre end at distance 27 with round tips of 6, so the teeth reach
        // 33: past the hub's 22 but inside the disc's 42.
        Shape gear = circle({48, 48}, 22);
        for (int i = 0; i < 8; ++i) {
            const float a = glm::radians(45.0f * static_cast<float>(i));
            gear = unite(gear, capsule({48, 48}, V(48, 48) + V(std::cos(a), std::sin(a)) * 27.0f, 6));
        }
        // The hole is cut after the spokes are joined, since they all start at the centre and
        // would fill it again. The lilac disc shows through.
        p.fill(subtract(gear, circle({48, 48}, 9)), white);
    } else if (which == "Store") {
        // A shopping bag, tilted as if just swung: two cord handles over a bag that widens to its foot,
        // its folded top and a tag with a heart.
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kPink.light, kPink.fill, 0, 96), kPink.deep, 4);
        // The bag's parts are laid out upright and turned by the same angle round this one point,
        // which keeps them aligned. A new part needs the same rotation.
        const V pivot{48, 52};
        const float tilt = -8.0f;
        for (float x : {40.0f, 56.0f})
            p.fill(rotate(arc({x, 36}, 8.5f, 180.0f, 360.0f, 4.5f), pivot, tilt), white);
        p.fill(rotate(polygon({{28, 36}, {68, 36}, {73, 76}, {23, 76}}), pivot, tilt), white);
        // The strip follows the widening sides: they move out 5 pixels over a height of 40, so 6
        // rows down they are about 0.7 further out, at 27.3 and 68.7.
        p.fill(rotate(polygon({{28, 36}, {68, 36}, {68.7f, 42}, {27.3f, 42}}), pivot, tilt), kPink.light);
        for (float x : {40.0f, 56.0f}) p.fill(rotate(circle({x, 39}, 2.6f), pivot, tilt), kPink.deep);
        p.fill(rotate(heart({48, 60}, 17), pivot, tilt), kPink.fill);
    } else if (which == "Furniture") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kSun.light, kSun.fill, 0, 96), kSun.deep, 4);
        p.fill(roundRect({24, 44}, {72, 64}, 8), white);
        p.fill(roundRect({30, 32}, {66, 50}, 8), white);
        p.fill(roundRect({26, 62}, {32, 72}, 2), white);
        p.fill(roundRect({64, 62}, {70, 72}, 2), white);
    } else if (which == "Sound") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kSky.light, kSky.fill, 0, 96), kSky.deep, 4);
        p.fill(polygon({{24, 40}, {36, 40}, {52, 26}, {52, 70}, {36, 56}, {24, 56}}), white);
        // The left half of this ring falls on the white speaker and vanishes into it, so only the
        // right half shows, as a sound wave.
        p.stroke(circle({52, 48}, 14), white, 4);
    } else if (which == "Vibration") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kMint.light, kMint.fill, 0, 96), kMint.deep, 4);
        p.fill(roundRect({36, 24}, {60, 72}, 6), white);
        p.fill(capsule({26, 38}, {26, 58}, 3), white);
        p.fill(capsule({70, 38}, {70, 58}, 3), white);
    } else if (which == "Privacy") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kStone.light, kStone.fill, 0, 96), kStone.deep,
                       4);
        p.fill(polygon({{48, 20}, {70, 30}, {66, 58}, {48, 76}, {30, 58}, {26, 30}}), white);
        p.fill(polygon({{38, 48}, {46, 56}, {60, 38}, {63, 42}, {46, 62}, {35, 51}}), kStone.deep);
    } else if (which == "Next") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kMint.light, kMint.fill, 0, 96), kMint.deep, 4);
        p.fill(polygon({{38, 26}, {66, 48}, {38, 70}}), white);
    } else if (which == "Vip") {
        p.fillOutlined(circle({48, 48}, 42), Paint::gradient(kSun.light, kSun.fill, 0, 96), kSun.deep, 4);
        p.fill(polygon({{22, 62}, {26, 32}, {38, 46}, {48, 26}, {58, 46}, {70, 32}, {74, 62}}), white);
    } else {
        // Reached before anything is painted, so the picture is fully transparent.
        return p.finish({});
    }
    return p.finish();
}

// The tails are painted first and run 26 pixels under the band, which hides their inner ends. Only
// x positions follow `w`; the heights are fixed to suit the default `h`. The caption is always
// size 40 and is not fitted, so longer ones need a wider ribbon, such as the 420 used for tool
// names.
SpritePicture ribbon(std::string_view caption, const Swatch& s, int w = 360, int h = 110) {
    SpritePainter p(w, h);
    p.fillOutlined(polygon({{6, 30}, {60, 30}, {60, 96}, {6, 96}, {24, 63}}), s.deep, shade(s.deep, 0.8f), 3);
    p.fillOutlined(
        polygon({{w - 6.0f, 30}, {w - 60.0f, 30}, {w - 60.0f, 96}, {w - 6.0f, 96}, {w - 24.0f, 63}}), s.deep,
        shade(s.deep, 0.8f), 3);
    p.fillOutlined(roundRect({34, 12}, {w - 34.0f, 84}, 18), Paint::gradient(s.light, s.fill, 12, 84), s.deep,
                   4);
    p.text(caption, 40, {w * 0.5f, 48}, Color::white(), s.deep, 3);
    return p.finish();
}

SpritePicture panelBackground(const Swatch& s) {
    SpritePainter p(200, 200);
    p.fill(roundRect({6, 12}, {194, 196}, 40), Color::black().withAlpha(0.15f));
    p.fillOutlined(roundRect({6, 4}, {194, 188}, 40), Paint::gradient(Color::white(), kCream, 4, 188), s.deep,
                   6);
    p.stroke(roundRect({20, 18}, {180, 174}, 28), s.light, 4);
    // The border of 60 holds the outer corners, which end 46 pixels in, and those of the inner
    // line, which end at 48, so neither is distorted by stretching.
    return p.finish({60, 60, 60, 60});
}

// Track and fill share the same box, radius and border, so a fill laid over a track of equal size
// matches its shape. The corners end at 23, just inside the border of 24.
SpritePicture bar(const Swatch& s, bool track) {
    SpritePainter p(120, 48);
    if (track)
        p.fillOutlined(roundRect({2, 2}, {118, 46}, 21), Paint::gradient(shade(kCream, 0.92f), kCream, 2, 46),
                       s.deep, 4);
    else {
        p.fill(roundRect({2, 2}, {118, 46}, 21), Paint::gradient(s.light, s.fill, 2, 46));
        p.fill(roundRect({12, 8}, {108, 18}, 5), Color::white().withAlpha(0.4f));
    }
    return p.finish({24, 24, 24, 24});
}

// The transparent std::less<> lets find() take the string_view cut from a sprite's name without
// building a std::string. Keys match as text, so "01" would not find "1".
const std::map<std::string, std::string, std::less<>> kToolNames = {
    {"1", "剪刀"},       {"2", "喷漆罐"}, {"3", "滚刷"},     {"4", "支架"}, {"5", "衣服破碎器"},
    {"6", "指甲破碎器"}, {"7", "脱毛棒"}, {"8", "剃须套装"}, {"9", "熨斗"},
};
// The unlockable objects that are not tools are named on their plates by their category's word and their
// number in it ("NewName_5_3": dye number 3); the special pearls 901 and up are the shining ones.
struct ObjectNaming {
    const char* prefix;
    // Appended directly after the number: "NewName_5_3" becomes "3号染料".
    const char* word;
};
constexpr ObjectNaming kObjectNamings[] = {
    {"NewName_5_", "号染料"}, {"NewName_6_", "号花纹"}, {"NewName_7_", "号珠子"}, {"NewName_8_", "号贴纸"}};
// Subtracted to restart the count, so 901 is shining pearl 1. The number 900 itself is still an
// ordinary pearl.
constexpr int kShiningPearls = 900;

std::optional<std::string> objectName(std::string_view name) {
    for (const ObjectNaming& naming : kObjectNamings) {
        const std::optional<int> n = numberAfter(name, naming.prefix);
        // numberAfter accepts 0, but objects count from 1, so a zero finds no caption.
        if (!n || *n == 0) continue;
        // Wrapping the prefix in a string_view compares the characters; comparing the bare
        // pointers would compare addresses.
        if (std::string_view(naming.prefix) == "NewName_7_" && *n > kShiningPearls)
            return "闪亮珠子" + std::to_string(*n - kShiningPearls) + "号";
        return std::to_string(*n) + naming.word;
    }
    return std::nullopt;
}

const std::map<std::string, std::string, std::less<>> kNewTitles = {
    {"4", "新工具!"}, {"5", "新染料!"}, {"6", "新模式!"}, {"7", "新珠子!"}, {"8", "新贴纸!"},
};

}  // namespace

// Tests the name against exact names and numbered or prefixed groups, and draws the picture afresh
// on each call. An empty result lets BuildUiSprite go on to the next family, so a name matched
// here hides the same name there.
std::optional<SpritePicture> BuildWidgetSprite(std::string_view name) {
    if (name == "Button_Pink") return pillButton(kPink);
    if (name == "Button_Green") return pillButton(kMint);
    if (name == "Button_Yellow") return pillButton(kSun);
    if (name == "Button_Blue") return pillButton(kSky);
    if (name == "Button_Purple") return pillButton(kLilac);
    if (name == "Button_Grey") return pillButton(kStone);
    if (name == "Button_Round_Pink") return roundButton(kPink);
    if (name == "Button_Round_Green") return roundButton(kMint);
    if (name == "SettingsButton_开") return settingsSwitch(true);
    if (name == "SettingsButton_关") return settingsSwitch(false);
    if (name == "StoreCategoriesButton_Press") return tab(true);
    if (name == "StoreCategoriesButton_Idle") return tab(false);
    if (name == "选中框") return frame(kSun.deep, 10, kSun.light.withAlpha(0.35f), 160, true);
    if (name == "未选中框") return frame(kStone.fill, 6, Color::white().withAlpha(0.6f));
    // Numbers outside 1 to 3 fall through the later tests and end with no picture.
    if (auto n = numberAfter(name, "装饰框_"); n && *n >= 1 && *n <= 3) {
        const Swatch s = *n == 1 ? kPink : *n == 2 ? kSky : kLilac;
        return frame(s.fill, 8, s.light.withAlpha(0.4f), 160, true);
    }
    if (name == "未解锁底框") return lockedCell();
    // "Icon_Coin" has to be caught before the general "Icon_" branch, because icon() does not draw
    // it and the name would end there with no picture.
    if (name == "Coin" || name == "Icon_Coin") return coin();
    if (name == "已通关卡-图标") return tick(true);
    if (name == "未通关卡-图标") return tick(false);
    if (name == "小手-1") return hand(false);
    if (name == "小手-2") return hand(true);
    if (name == "TapLight") return glow();
    if (auto n = numberAfter(name, "AdLoaded_"); n && *n >= 1 && *n <= 4) return adIcon(*n);
    if (name == "AdsLoading") return spinner();
    // This branch returns in either case, so a special "Icon_" name must be tested above it.
    // substr(0, 5) is valid for shorter names too, as it just takes what there is.
    if (name.substr(0, 5) == "Icon_") {
        SpritePicture picture = icon(name.substr(5));
        // icon() returns a blank picture for names it does not draw: check for ink.
        bool ink = false;
        // Starts at 3 and steps by 4 to read only the alpha bytes, stopping at the first that is
        // not zero.
        for (std::size_t i = 3; i < picture.pixels.rgba.size() && !ink; i += 4)
            ink = picture.pixels.rgba[i] != 0;
        if (ink) return picture;
        return std::nullopt;
    }
    // A suffix missing from the table falls through to the later tests instead of giving an empty
    // ribbon.
    if (name.substr(0, 9) == "NewTitle_")
        if (auto it = kNewTitles.find(name.substr(9)); it != kNewTitles.end())
            return ribbon(it->second, kPink);
    if (name.substr(0, 9) == "NewTools_")
        if (auto it = kToolNames.find(name.substr(9)); it != kToolNames.end())
            return ribbon(it->second, kSky, 420);
    // Comes after the table lookups and needs no prefix test here, since objectName checks its own
    // prefixes.
    if (auto caption = objectName(name)) return ribbon(*caption, kSky, 420);
    if (name == "Panel_Bg") return panelBackground(kPink);
    if (name == "Panel_Bg_Blue") return panelBackground(kSky);
    if (name == "ProgressBar_Bg") return bar(kPink, true);
    if (name == "ProgressBar_Fill") return bar(kPink, false);
    if (name == "Title_Bg") {
        SpritePainter p(120, 72);
        // The alpha of 150 out of 255 keeps the plate see-through. Its corners end at 32, inside
        // the border of 34, which leaves 4 rows to stretch in height.
        p.fill(roundRect({2, 2}, {118, 70}, 30), Color::fromBytes(90, 60, 90, 150));
        return p.finish({34, 34, 34, 34});
    }
    return std::nullopt;
}

}  // namespace atelier::content
