// The buy buttons' pictures of the shop room's furniture: each piece drawn flat in its own colours, the
// same shapes its 3D model is made of, seen from the front.
#include <cmath>

#include "content/furniture/FurnitureCatalogue.h"
#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
// Named rather than anonymous: the unity build puts this file with other content files.
namespace furniture_pictures {

using V = glm::vec2;

// Splits 0xRRGGBB into its bytes: 0xFF8FB1 becomes 255, 143, 177. Bits above the lower 24 are
// ignored.
Color fromHex(std::uint32_t rgb) {
    return Color::fromBytes(static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                            static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                            static_cast<std::uint8_t>(rgb & 0xFF));
}

// The same values as kWood and kBrass in FurnitureModels.cpp (0xC98F5A and 0xE8B64C). Change them
// together, or a button stops matching its piece.
const Color kWoodTone = Color::fromBytes(201, 143, 90);
const Color kGoldTone = Color::fromBytes(232, 182, 76);

// What the picture functions share: the painter and the item's two colours, each as a swatch of
// light, fill and deep shades. The painter is borrowed and must outlive the pen.
struct Pen {
    SpritePainter& p;
    Swatch main;
    Swatch accent;
    // The gradient runs between fixed heights of the canvas, 20 to 190, and not over the shape
    // itself, so all parts look lit by one light from above.
    void part(const Shape& shape, const Swatch& s) {
        p.fillOutlined(shape, Paint::gradient(s.light, s.fill, 20, 190), s.deep, 4);
    }
};

// Coordinates are canvas units with y growing downwards, and the seat is centred on x = 100: a
// width of 180 spans 10 to 190. Later shapes cover earlier ones, so the order is legs, back, base,
// cushions, arms, pillow.
void seatPicture(Pen& pen, float width, int cushions) {
    const float x0 = 100 - width * 0.5f, x1 = 100 + width * 0.5f;
    for (float x : {x0 + 14, x1 - 20}) pen.p.fill(roundRect({x, 150}, {x + 6, 176}, 2), kWoodTone);
    pen.part(roundRect({x0 + 12, 56}, {x1 - 12, 120}, 18), pen.main);
    pen.part(roundRect({x0 + 4, 110}, {x1 - 4, 156}, 14), pen.main);
    // 28 on each side is left for the arms, which are 26 wide. The sofa keeps 124, so its two
    // slots are 62 wide and start at 38 and 100; each cushion is then drawn 2 short at both ends
    // to leave a gap.
    const float inner = width - 56;
    for (int i = 0; i < cushions; ++i) {
        const float w = inner / static_cast<float>(cushions);
        const float x = x0 + 28 + w * static_cast<float>(i);
        pen.part(roundRect({x + 2, 100}, {x + w - 2, 124}, 8),
                 swatchOf(tintTowardsWhite(pen.main.fill, 0.2f)));
    }
    // Painted after the cushions so that the arms lie in front of them.
    pen.part(roundRect({x0, 90}, {x0 + 26, 156}, 10), pen.main);
    pen.part(roundRect({x1 - 26, 90}, {x1, 156}, 10), pen.main);
    // The pivot (x0 + 47, 85) is the middle of the pillow's rectangle, so it tilts in place
    // instead of swinging away.
    pen.part(rotate(roundRect({x0 + 30, 70}, {x0 + 64, 100}, 8), {x0 + 47, 85}, -12), pen.accent);
}

void lampPicture(Pen& pen) {
    pen.p.fill(roundRect({96, 70}, {104, 176}, 3), pen.accent.deep);
    pen.part(ellipse({100, 178}, {34, 8}), pen.accent);
    // The half-transparent glow goes in before the shade. The shade covers it down to y = 76, and
    // the rest shows as light falling below.
    pen.p.fill(circle({100, 70}, 30), Color::fromBytes(255, 246, 200).withAlpha(0.6f));
    pen.part(polygon({{72, 24}, {128, 24}, {146, 76}, {54, 76}}), pen.main);
}

void plantPicture(Pen& pen) {
    const Swatch leaf = pen.main;
    for (int i = 0; i < 7; ++i) {
        // With y pointing down, negative angles point up. The seven leaves fan from -165 to -15
        // degrees in steps of 25, and the middle one stands straight up.
        const float a = glm::radians(-165.0f + static_cast<float>(i) * 25.0f);
        // The leaf's centre lies 46 from the common point and is also the pivot. An ellipse is
        // drawn upright, which is the -90 direction, hence the added 90 degrees that point its
        // long axis outwards.
        pen.p.fillOutlined(rotate(ellipse(V(100, 96) + V(std::cos(a), std::sin(a)) * 46.0f, {14, 40}),
                                  V(100, 96) + V(std::cos(a), std::sin(a)) * 46.0f, glm::degrees(a) + 90.0f),
                           i % 2 ? leaf.fill : leaf.light, leaf.deep, 3);
    }
    // Painted last so that the pot hides the lower ends of the leaves.
    pen.part(polygon({{62, 118}, {138, 118}, {126, 180}, {74, 180}}), pen.accent);
}

void rackPicture(Pen& pen) {
    for (float x : {40.0f, 156.0f}) pen.p.fill(roundRect({x, 30}, {x + 6, 178}, 3), pen.main.deep);
    pen.p.fill(roundRect({40, 30}, {162, 36}, 3), pen.main.deep);
    static const std::uint32_t garments[] = {0xFF8FB1, 0x7FC8F8, 0xFFD36E, 0xA58BF0};
    for (int i = 0; i < 4; ++i) {
        // Garments are 24 apart but 28 wide at the hem, so each covers 4 of the one before it.
        const float x = 56 + 24.0f * static_cast<float>(i);
        // The second garment wears the accent colour, as it does on the 3D rack; the others have
        // fixed colours.
        const Swatch s = i == 1 ? pen.accent : swatchOf(fromHex(garments[i]));
        pen.part(polygon({{x, 44},
                          {x + 20, 44},
                          {x + 24, 140.0f - 10 * static_cast<float>(i % 2)},
                          {x - 4, 140.0f - 10 * static_cast<float>(i % 2)}}),
                 s);
    }
}

void shelfPicture(Pen& pen) {
    pen.part(roundRect({40, 20}, {160, 182}, 6), pen.main);
    static const std::uint32_t books[] = {0xFF8FB1, 0x7FC8F8, 0xFFD36E, 0xA58BF0, 0x7ED9A4};
    for (int row = 0; row < 3; ++row) {
        const float y = 30 + 50.0f * static_cast<float>(row);
        pen.p.fill(roundRect({48, y}, {152, y + 44}, 3), pen.main.light);
        for (int b = 0; b < 5; ++b) {
            const float x = 54 + 19.0f * static_cast<float>(b);
            // Heights of 30, 36 and 42 stay within the 44 high compartment. The books are measured
            // up from its floor at y + 44, so they all stand on the same line.
            const float h = 30 + 6.0f * static_cast<float>((b + row) % 3);
            // The accent book moves one place to the right with each row, as on the 3D shelf.
            pen.part(roundRect({x, y + 44 - h}, {x + 15, y + 44}, 2),
                     b == row ? pen.accent : swatchOf(fromHex(books[(b + row) % 5])));
        }
    }
}

void dresserPicture(Pen& pen) {
    pen.part(roundRect({36, 80}, {164, 176}, 8), pen.main);
    for (int i = 0; i < 3; ++i) {
        // Drawers begin at 88, 116 and 144. The last ends at 166, inside the body, which ends at
        // 176.
        const float y = 88 + 28.0f * static_cast<float>(i);
        pen.p.fillOutlined(roundRect({46, y}, {154, y + 22}, 4), pen.main.light, pen.main.deep, 2);
        pen.p.fill(circle({100, y + 11}, 4), pen.accent.deep);
    }
    // Drawn after the body so that the wooden top covers its upper edge; the vase then stands on
    // it at y = 74.
    pen.p.fill(roundRect({30, 74}, {170, 82}, 3), kWoodTone);
    pen.part(polygon({{112, 74}, {132, 74}, {128, 44}, {116, 44}}),
             swatchOf(Color::fromBytes(158, 217, 240)));
    for (int i = 0; i < 3; ++i)
        pen.p.fillOutlined(
            circle({112.0f + 10 * static_cast<float>(i), 34.0f + 4 * static_cast<float>(i % 2)}, 9),
            Color::fromBytes(255, 127, 168), Color::fromBytes(200, 80, 120), 2);
}

// Draws the tall mirror on its foot or the round one for the wall. Both share the same steps and
// differ in centre, radii and foot.
void mirrorPicture(Pen& pen, bool standing) {
    const V centre = standing ? V(100, 86) : V(100, 100);
    const V radii = standing ? V(44, 70) : V(66, 66);
    if (standing) pen.p.fill(roundRect({60, 168}, {140, 178}, 4), pen.main.deep);
    // The frame is a full ellipse 10 larger than the glass, which is painted over it next.
    // Swapping the two would hide the glass.
    pen.p.fillOutlined(ellipse(centre, radii + V(10, 10)),
                       Paint::gradient(pen.main.light, pen.main.fill, 10, 180), pen.main.deep, 4);
    pen.p.fill(ellipse(centre, radii), Paint::gradient(pen.accent.light, pen.accent.fill, 20, 170));
    // The highlight sits 40 percent of the radii up and left of the centre, so it follows both
    // shapes: (82.4, 58) on the standing mirror. The same point serves as the pivot.
    pen.p.fill(rotate(ellipse(centre + V(-radii.x * 0.4f, -radii.y * 0.4f), {7, 20}),
                      centre + V(-radii.x * 0.4f, -radii.y * 0.4f), 30),
               Color::white().withAlpha(0.8f));
}

void sideTablePicture(Pen& pen) {
    pen.p.fill(roundRect({96, 110}, {104, 172}, 3), kGoldTone);
    pen.p.fill(ellipse({100, 174}, {30, 7}), kGoldTone);
    pen.part(ellipse({100, 108}, {62, 12}), pen.main);
    pen.part(polygon({{88, 100}, {112, 100}, {108, 66}, {92, 66}}),
             swatchOf(Color::fromBytes(158, 217, 240)));
    for (int i = 0; i < 5; ++i) {
        // Five blooms fan over the vase from -160 to -20 degrees, above the centre because y
        // points down.
        const float a = glm::radians(-160.0f + 35.0f * static_cast<float>(i));
        pen.p.fillOutlined(circle(V(100, 56) + V(std::cos(a), std::sin(a)) * 22.0f, 11),
                           i % 2 ? pen.accent.fill : Color::white(), pen.accent.deep, 2);
    }
}

// The scene is the same for each painting and does not depend on the name; frame and hills take
// the item's colours.
void paintingPicture(Pen& pen) {
    pen.part(roundRect({24, 40}, {176, 160}, 8), pen.main);
    pen.p.fill(roundRect({38, 54}, {162, 146}, 3),
               Paint::gradient(Color::fromBytes(191, 230, 255), Color::white(), 54, 146));
    pen.p.fill(circle({132, 80}, 14), Color::fromBytes(255, 227, 122));
    // The two hills reach below and beside the canvas, one of them down to y = 190, so they are
    // cut to the canvas rectangle to keep them off the frame.
    pen.p.fill(intersect(unite(ellipse({72, 150}, {52, 40}), ellipse({136, 154}, {50, 34})),
                         roundRect({38, 54}, {162, 146}, 3)),
               pen.accent.fill);
}

void clockPicture(Pen& pen) {
    pen.p.fillOutlined(circle({100, 100}, 72), pen.main.fill, pen.main.deep, 5);
    pen.p.fill(circle({100, 100}, 58), pen.accent.light);
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        // Ticks are 30 degrees apart, and those at 0, 90, 180 and 270 degrees are larger. The
        // hands and then the hub follow, so that the hub covers the point where the hands meet.
        pen.p.fill(circle(V(100, 100) + V(std::cos(a), std::sin(a)) * 48.0f, i % 3 ? 3.0f : 5.0f),
                   pen.main.deep);
    }
    pen.p.fill(capsule({100, 100}, {100, 62}, 4), kInk);
    pen.p.fill(capsule({100, 100}, {128, 112}, 4), kInk);
    pen.p.fill(circle({100, 100}, 7), kGoldTone);
}

void wallShelfPicture(Pen& pen) {
    pen.part(roundRect({24, 128}, {176, 142}, 4), pen.main);
    pen.p.fill(roundRect({50, 142}, {58, 166}, 2), kGoldTone);
    pen.p.fill(roundRect({142, 142}, {150, 166}, 2), kGoldTone);
    pen.part(polygon({{44, 128}, {68, 128}, {64, 96}, {48, 96}}), swatchOf(Color::fromBytes(158, 217, 240)));
    pen.p.fillOutlined(circle({56, 84}, 12), pen.accent.fill, pen.accent.deep, 2);
    // Things on the shelf must end at the plank's top, y = 128: here 110 plus the radius of 18.
    // The vase and the books end there too.
    pen.part(circle({100, 110}, 18), swatchOf(Color::fromBytes(127, 200, 248)));
    for (int i = 0; i < 3; ++i)
        pen.part(roundRect({128.0f + 12 * static_cast<float>(i), 80},
                           {138.0f + 12 * static_cast<float>(i), 128}, 2),
                 i == 1 ? pen.accent : pen.main);
}

void rugPicture(Pen& pen, bool round) {
    if (round) {
        pen.p.fillOutlined(ellipse({100, 110}, {84, 52}), pen.main.fill, pen.accent.deep, 5);
        pen.p.stroke(ellipse({100, 110}, {66, 40}), pen.accent.fill, 5);
        pen.p.fill(ellipse({100, 110}, {36, 22}), pen.accent.light);
        return;
    }
    // The far edge is narrower than the near one (112 against 168) so that the rug seems to lie on
    // the floor.
    pen.p.fillOutlined(polygon({{44, 64}, {156, 64}, {184, 156}, {16, 156}}), pen.main.fill, pen.main.deep,
                       4);
    for (int i = 0; i < 4; ++i) {
        const float y = 76 + 20.0f * static_cast<float>(i);
        // Stripes shrink with distance at about the slope of the rug's sides. At y = 76 the inset
        // is 24, so the stripe runs from 44 to 156; at y = 136 it is 6 and the stripe runs from 26
        // to 174.
        const float inset = (156 - y) * 0.3f;
        pen.p.fill(roundRect({20 + inset, y}, {180 - inset, y + 8}, 3), pen.accent.fill);
    }
}

void poufPicture(Pen& pen) {
    pen.part(ellipse({100, 120}, {66, 48}), pen.main);
    pen.p.stroke(ellipse({100, 122}, {66, 10}), pen.accent.fill, 6);
    pen.p.fill(circle({100, 82}, 7), pen.accent.deep);
}

// Paints one item on a 200 by 200 canvas. The shadow comes first to lie under everything, and
// finish is called after the last shape since the pen draws into the same painter.
SpritePicture picture(const FurnitureItem& item) {
    SpritePainter p(200, 200);
    p.shadow(ellipse({100, 182}, {70, 10}), {0, 0}, 5, Color::black().withAlpha(0.14f));
    Pen pen{p, swatchOf(fromHex(item.main)), swatchOf(fromHex(item.accent))};
    // White pieces get a soft cream so that their outline shows on the white card.
    if (item.main == 0xFFFFFF) pen.main = swatchOf(Color::fromBytes(250, 236, 222));
    // There is no default: a kind without a case would give a picture of the shadow alone. A new
    // kind needs a case here as well as in the build function of the 3D models.
    switch (item.kind) {
        case FurnitureKind::Sofa:
            seatPicture(pen, 180, 2);
            break;
        case FurnitureKind::Armchair:
            seatPicture(pen, 128, 1);
            break;
        case FurnitureKind::Pouf:
            poufPicture(pen);
            break;
        case FurnitureKind::FloorLamp:
            lampPicture(pen);
            break;
        case FurnitureKind::Plant:
            plantPicture(pen);
            break;
        case FurnitureKind::ClothesRack:
            rackPicture(pen);
            break;
        case FurnitureKind::Bookshelf:
            shelfPicture(pen);
            break;
        case FurnitureKind::Dresser:
            dresserPicture(pen);
            break;
        case FurnitureKind::StandingMirror:
            mirrorPicture(pen, true);
            break;
        case FurnitureKind::SideTable:
            sideTablePicture(pen);
            break;
        case FurnitureKind::Painting:
            paintingPicture(pen);
            break;
        case FurnitureKind::WallMirror:
            mirrorPicture(pen, false);
            break;
        case FurnitureKind::WallShelf:
            wallShelfPicture(pen);
            break;
        case FurnitureKind::WallClock:
            clockPicture(pen);
            break;
        case FurnitureKind::RoundRug:
            rugPicture(pen, true);
            break;
        case FurnitureKind::StripedRug:
            rugPicture(pen, false);
            break;
    }
    return p.finish();
}

}  // namespace furniture_pictures

std::optional<SpritePicture> BuildFurnitureSprite(std::string_view name) {
    // A name shorter than the prefix is fine: substr then gives the shorter text, which does not
    // match. Once the prefix matches, cutting it off below cannot run past the end.
    if (name.substr(0, kFurniturePicturePrefix.size()) != kFurniturePicturePrefix) return std::nullopt;
    const FurnitureItem* item = FindFurniture(name.substr(kFurniturePicturePrefix.size()));
    // A name with the right prefix but no catalogue entry also gives nullopt, so callers must
    // handle an empty result.
    if (!item) return std::nullopt;
    return furniture_pictures::picture(*item);
}

}  // namespace atelier::content
