// Pictures of the unlockable objects (paint colours, brush textures, pearls, nail textures, tools) and the
// shadow pictures shown while they are still being earned.
#include <array>
#include <cmath>
#include <string>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;
// The drawing functions below use absolute pixel positions for this size, with (80, 80) as the
// middle, so changing this number alone crops or pads the pictures instead of scaling them.
constexpr int kObjectSpriteSize = 160;

// Stamps a 7 by 7 grid of marks and keeps what falls inside `area`. Any kind other than 0, 1 or 2
// gives hearts, so callers take their number modulo 4.
void pattern(SpritePainter& p, const Shape& area, int kind, Color ink) {
    // Patterns clipped to an area: stripes, dots, stars, hearts.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            // Odd rows move right by half of the 24 pixel step, so the marks interlock like
            // bricks: row 0 starts at x = 12, row 1 at x = 24.
            const V c(12.0f + i * 24.0f + (j % 2) * 12.0f, 12.0f + j * 24.0f);
            Shape mark = kind == 0   ? capsule(c - V(8, -8), c + V(8, -8), 3.5f)
                         : kind == 1 ? circle(c, 6)
                         : kind == 2 ? star(c, 9, 4, 5)
                                     : heart(c, 16);
            // The larger of two distances is negative only where both are, so a mark stops at the
            // area's edge instead of running over the outline.
            p.fill([mark, area](V q) { return std::max(mark(q), area(q)); }, ink);
        }
}

// The number is the palette index itself. The other families add a shift of 4, 2 or 7, so number 0
// starts from a different index in each.
SpritePicture paintColor(int n) {
    const Swatch s = paletteSwatch(n);
    SpritePainter p(kObjectSpriteSize, kObjectSpriteSize);
    // A paint pot with the colour brimming over.
    p.shadow(ellipse({80, 140}, {58, 12}), {0, 0}, 4, Color::black().withAlpha(0.18f));
    p.fillOutlined(roundRect({30, 62}, {130, 142}, 18),
                   Paint::gradient(kCream, shade(kCream, 0.88f), 62, 142), shade(kStone.deep, 0.9f), 4);
    // The pool and its two drips are joined before painting so that one outline runs round them.
    // Painted one by one, each would draw its rim across the others.
    const Shape paint = unite(ellipse({80, 62}, {54, 22}),
                              unite(capsule({48, 66}, {48, 92}, 9), capsule({104, 66}, {104, 84}, 8)));
    p.fillOutlined(paint, Paint::gradient(s.light, s.fill, 40, 92), s.deep, 4);
    p.fill(ellipse({66, 54}, {16, 6}), Color::white().withAlpha(0.55f));
    return p.finish();
}

SpritePicture brushTexture(int n) {
    const Swatch s = paletteSwatch(n + 4);
    SpritePainter p(kObjectSpriteSize, kObjectSpriteSize);
    const Shape disc = circle({80, 80}, 68);
    p.fillOutlined(disc, Paint::gradient(Color::white(), kCream, 12, 148), s.deep, 5);
    // Shrinking the disc by 8 leaves radius 60, and the outline takes the outer 5 pixels, so 3
    // plain pixels stay between pattern and rim. The kind repeats every four numbers: 0 and 4 both
    // give stripes.
    pattern(p, grow(disc, -8), n % 4, s.fill);
    return p.finish();
}

SpritePicture pearl(int n) {
    const Swatch s = paletteSwatch(n + 2);
    SpritePainter p(kObjectSpriteSize, kObjectSpriteSize);
    p.shadow(circle({84, 88}, 60), {0, 0}, 6, Color::black().withAlpha(0.2f));
    p.fillOutlined(circle({80, 80}, 62), Paint::gradient(tintTowardsWhite(s.fill, 0.75f), s.fill, 18, 142),
                   s.deep, 4);
    p.fill(ellipse({60, 56}, {22, 14}), Color::white().withAlpha(0.8f));
    p.fill(circle({104, 108}, 8), Color::white().withAlpha(0.35f));
    return p.finish();
}

// The tip's top lies at 60 - 44 = 16, which is where nailTexture() starts its gradient, so the two
// have to move together.
Shape nailShape() {
    return unite(roundRect({44, 60}, {116, 150}, 16), ellipse({80, 60}, {36, 44}));
}

SpritePicture nailTexture(int n) {
    const Swatch s = paletteSwatch(n + 7);
    SpritePainter p(kObjectSpriteSize, kObjectSpriteSize);
    const Shape nail = nailShape();
    p.fillOutlined(nail, Paint::gradient(s.light, s.fill, 16, 150), s.deep, 4);
    // The pattern keeps 6 pixels from the edge, 2 more than the outline is wide. Adding 1 shifts
    // the cycle, so nail texture 0 has dots where brush texture 0 has stripes.
    pattern(p, grow(nail, -6), (n + 1) % 4, Color::white().withAlpha(0.85f));
    p.fill(capsule({62, 40}, {60, 80}, 5), Color::white().withAlpha(0.5f));
    return p.finish();
}

// The nine tools, each drawn in its variant's colour.
const Color kMetal = Color::fromBytes(214, 222, 236);
const Color kMetalDeep = Color::fromBytes(120, 130, 160);

void scissors(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(polygon({{72, 86}, {84, 80}, {136, 18}, {128, 14}}), kMetal, kMetalDeep, 3);
    p.fillOutlined(polygon({{88, 86}, {76, 80}, {24, 18}, {32, 14}}), kMetal, kMetalDeep, 3);
    // Cutting the hole out of the disc leaves a ring with two edges. fillOutlined() shrinks it
    // from both, so the hole gets a 4 pixel rim as well.
    p.fillOutlined(subtract(circle({52, 118}, 26), circle({52, 118}, 13)), s.fill, s.deep, 4);
    p.fillOutlined(subtract(circle({108, 118}, 26), circle({108, 118}, 13)), s.fill, s.deep, 4);
    p.fill(circle({80, 84}, 6), kMetalDeep);
}

void sprayCan(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(roundRect({50, 50}, {110, 150}, 14), Paint::gradient(s.light, s.fill, 50, 150), s.deep, 4);
    p.fillOutlined(roundRect({60, 28}, {100, 54}, 8), kMetal, kMetalDeep, 3);
    p.fillOutlined(roundRect({72, 14}, {92, 30}, 4), s.deep, shade(s.deep, 0.8f), 2);
    for (int i = 0; i < 5; ++i) p.fill(circle({112.0f + i * 8.0f, 12.0f + (i % 2) * 10.0f}, 3.5f), s.fill);
    p.fill(roundRect({58, 86}, {102, 112}, 6), Color::white().withAlpha(0.7f));
}

void rollerBrush(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(capsule({30, 40}, {130, 40}, 22), Paint::gradient(s.light, s.fill, 18, 62), s.deep, 4);
    p.stroke(polygon({{130, 40}, {146, 40}, {146, 78}, {80, 78}, {80, 100}}), kMetalDeep, 6);
    p.fillOutlined(capsule({80, 100}, {80, 148}, 11), s.deep, shade(s.deep, 0.8f), 3);
}

// Jewellery stand with a necklace.
void jewelleryStand(SpritePainter& p, const Swatch& s) {
    const Color wood = Color::fromBytes(220, 180, 140);
    const Color woodDeep = Color::fromBytes(150, 110, 80);
    p.fillOutlined(roundRect({74, 40}, {86, 140}, 5), wood, woodDeep, 3);
    p.fillOutlined(roundRect({30, 30}, {130, 44}, 7), wood, woodDeep, 3);
    p.fillOutlined(ellipse({80, 146}, {44, 10}), wood, woodDeep, 3);
    // Nine beads, 22.5 degrees apart, follow half an ellipse. As y grows downwards, a positive
    // sine hangs below the bar: bead 0 is at (126, 44), bead 4 at (80, 100) and bead 8 at (34,
    // 44).
    for (int i = 0; i <= 8; ++i) {
        const float a = glm::radians(180.0f * static_cast<float>(i) / 8.0f);
        p.fillOutlined(circle(V(80, 44) + V(std::cos(a) * 46.0f, std::sin(a) * 56.0f), 8), s.light, s.deep,
                       2);
    }
}

// Cloth breaker (a shredder with teeth).
void clothBreaker(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(roundRect({26, 40}, {134, 104}, 16), Paint::gradient(s.light, s.fill, 40, 104), s.deep, 4);
    // One zigzag outline holds all the teeth: each pass adds a tip at y = 128 and a valley at y =
    // 100, first at x = 34 and 39.5, then at 45 and 50.5. polygon() closes it along y = 100, over
    // the body's lower edge.
    std::vector<V> teeth{{30, 100}};
    for (int i = 0; i < 9; ++i) {
        teeth.push_back({34.0f + i * 11.0f, 128});
        teeth.push_back({39.5f + i * 11.0f, 100});
    }
    teeth.push_back({130, 100});
    p.fillOutlined(polygon(teeth), kMetal, kMetalDeep, 3);
    p.fill(roundRect({44, 56}, {116, 70}, 6), Color::white().withAlpha(0.6f));
}

// Nail breaker (a buffer).
void nailBreaker(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(capsule({36, 124}, {124, 36}, 16), Paint::gradient(s.light, s.fill, 20, 140), s.deep, 4);
    // The dots sit on the capsule's centre line, where x + y = 160, from (52, 108) to (112, 48).
    // Moving the capsule's ends means moving them too.
    for (int i = 0; i < 6; ++i)
        p.fill(circle(V(52, 108) + V(i * 12.0f, -i * 12.0f), 3), Color::white().withAlpha(0.8f));
}

// Fluff-removal stick (a lint roller).
void fluffRemover(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(roundRect({34, 18}, {126, 74}, 16), Paint::gradient(Color::white(), kCream, 18, 74),
                   s.deep, 4);
    for (int i = 0; i < 4; ++i) p.fill(capsule({46.0f + i * 22.0f, 28}, {46.0f + i * 22.0f, 64}, 2), s.light);
    p.fillOutlined(capsule({80, 74}, {80, 146}, 12), Paint::gradient(s.light, s.fill, 74, 146), s.deep, 3);
}

// Shaving kit (a razor).
void shavingKit(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(roundRect({36, 22}, {124, 54}, 10), kMetal, kMetalDeep, 3);
    p.fill(roundRect({42, 28}, {118, 34}, 3), kMetalDeep.withAlpha(0.6f));
    p.fillOutlined(capsule({80, 54}, {80, 148}, 13), Paint::gradient(s.light, s.fill, 54, 148), s.deep, 4);
}

void iron(SpritePainter& p, const Swatch& s) {
    p.fillOutlined(polygon({{20, 126}, {140, 126}, {140, 100}, {112, 62}, {54, 62}}),
                   Paint::gradient(s.light, s.fill, 62, 126), s.deep, 4);
    p.fillOutlined(roundRect({14, 124}, {146, 138}, 6), kMetal, kMetalDeep, 3);
    p.stroke(polygon({{64, 62}, {64, 34}, {116, 34}, {124, 62}}), s.deep, 10);
    p.fill(circle({78, 96}, 6), Color::white().withAlpha(0.8f));
}

struct Tool {
    const char* prefix;  // the picture's name without its variant number
    void (*draw)(SpritePainter& p, const Swatch& s);
};

// The size is written out: a row too many does not compile, but a row too few leaves an entry with
// a null prefix and a null function, so change the 9 together with the rows.
constexpr std::array<Tool, 9> kTools = {{
    {"工具_剪刀_", scissors},
    {"工具_喷漆罐_", sprayCan},
    {"工具_滚刷_", rollerBrush},
    {"工具_支架_", jewelleryStand},
    {"工具_衣服破碎器_", clothBreaker},
    {"工具_指甲破碎器_", nailBreaker},
    {"工具_脱毛棒_", fluffRemover},
    {"工具_剃须套装_", shavingKit},
    {"工具_熨斗_", iron},
}};

// Variants count from 1 but palette indices from 0, so a name ending in 3 is drawn with swatch 2.
// Variant 0 is refused, and a name that fits no row gives an empty result.
std::optional<SpritePicture> toolPicture(std::string_view name) {
    for (const Tool& tool : kTools)
        if (auto variant = numberAfter(name, tool.prefix); variant && *variant >= 1) {
            SpritePainter p(kObjectSpriteSize, kObjectSpriteSize);
            tool.draw(p, paletteSwatch(*variant - 1));
            return p.finish();
        }
    return std::nullopt;
}

std::optional<SpritePicture> objectPicture(std::string_view name) {
    if (auto n = numberAfter(name, "PaintColor_")) return paintColor(*n);
    if (auto n = numberAfter(name, "BrushTexture_")) return brushTexture(*n);
    if (auto n = numberAfter(name, "Pearl_")) return pearl(*n);
    if (auto n = numberAfter(name, "NailTexture_")) return nailTexture(*n);
    return toolPicture(name);
}

// Changes its own copy of a finished picture. Those pixels hold straight alpha, so the tone is
// written as it is, without multiplying it by the alpha.
SpritePicture silhouetteOf(SpritePicture picture) {
    // The outline shape only, in a soft dusk tone: the player sees what is coming but not its colours.
    for (std::size_t i = 0; i < picture.pixels.rgba.size(); i += 4) {
        picture.pixels.rgba[i] = static_cast<std::uint8_t>(kShadowTone.r * 255.0f);
        picture.pixels.rgba[i + 1] = static_cast<std::uint8_t>(kShadowTone.g * 255.0f);
        picture.pixels.rgba[i + 2] = static_cast<std::uint8_t>(kShadowTone.b * 255.0f);
        // Scaling the alpha instead of setting it keeps soft edges soft and empty areas empty: 255
        // becomes 140, and 0 stays 0.
        picture.pixels.rgba[i + 3] = static_cast<std::uint8_t>(picture.pixels.rgba[i + 3] * 0.55f);
    }
    return picture;
}

}  // namespace

std::optional<SpritePicture> BuildObjectSprite(std::string_view name) {
    if (auto picture = objectPicture(name)) return picture;
    // Shadows: one per family, except pearls and tools, which keep their own shapes.
    if (name == "ShadowPaintColor") return silhouetteOf(paintColor(0));
    if (name == "ShadowBrushTexture") return silhouetteOf(brushTexture(0));
    if (name == "ShadowNailTexture") return silhouetteOf(nailTexture(0));
    if (auto n = numberAfter(name, "ShadowPearl_")) return silhouetteOf(pearl(*n));
    // The comparison holds only for names of at least 7 bytes, so substr(7) stays in range. What
    // remains is an ordinary tool name, its variant counted from 1.
    if (name.substr(0, 7) == "Shadow_")
        if (auto picture = toolPicture(name.substr(7))) return silhouetteOf(std::move(*picture));
    return std::nullopt;
}

}  // namespace atelier::content
