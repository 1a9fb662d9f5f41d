/*
 * Builds the shop room's furniture out of simple meshes. registerFurnitureContent hands the
 * registry one builder per catalogue item; when that builder runs, buildPiece makes the root and
 * its "Model" child, wraps the child and the item's two colours in a Piece, and build picks the
 * shape function by kind. The shape functions keep no state of their own and add parts through the
 * Piece, so positions are relative to "Model". Meshes are centred on their position, which is why
 * a part standing on a surface sits at that surface plus half its height.
 */
#include "content/furniture/FurnitureModels.h"

#include <cmath>

#include "content/ContentArt.h"
#include "content/ContentProps.h"
#include "content/furniture/FurnitureCatalogue.h"
#include "platform/render/mesh_builders.h"
#include "platform/scene/scene.h"

namespace atelier::content {
// Named rather than anonymous: the unity build puts this file with other content files.
namespace furniture_models {

using meshes::box;
using meshes::cylinder;
using meshes::roundedBox;
using meshes::sphere;

// Building one piece: the model's transform and its colours as materials.
struct Piece {
    // Both references are borrowed, so a Piece must not outlive the scene it fills; buildPiece
    // keeps it on the stack for the length of one build.
    Scene& scene;
    Transform& model;
    std::string_view name;
    Color main;
    Color accent;

    // Turns the colour into a toon material and leaves the rest to prop. The default look suits
    // hard parts; soft ones go through cloth, which passes clothLook instead.
    GameObject& add(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vector3 at,
                    Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1}, ToonLook look = propLook()) {
        return prop(scene, model, name, std::move(mesh), toon(color, look), at, euler, scale);
    }
    GameObject& cloth(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vector3 at,
                      Vector3 euler = {0, 0, 0}) {
        return add(name, std::move(mesh), color, at, euler, {1, 1, 1}, clothLook());
    }
    // Puts one leg at each corner (±halfX, ±halfZ). Each is centred at half its height so that its
    // foot rests on y = 0, and its two radii differ by a factor of 1.4, 0.025 against 0.035 by
    // default.
    void legs(float halfX, float halfZ, float height, Color color, float radius = 0.025f) {
        for (float x : {-halfX, halfX})
            for (float z : {-halfZ, halfZ})
                add("Leg", meshes::cone(radius, radius * 1.4f, height, 10), color, {x, height * 0.5f, z});
    }
};

// Fixed colours for parts that should look alike whatever main and accent colours the item has.
const Color kWood = hex(0xC98F5A);
const Color kWhite = hex(0xFFFFFF);
const Color kBrass = hex(0xE8B64C);

// Moves c the fraction k of the way to white: 0 leaves it as it is and 1 gives pure white.
Color tintTowards(Color c, float k) {
    return Color::lerp(c, Color::white(), k);
}

void seat(Piece& p, float width, int cushions) {
    const float depth = 0.62f;
    p.legs(width * 0.5f - 0.08f, depth * 0.5f - 0.08f, 0.12f, kWood);
    p.cloth("Base", roundedBox({width, 0.26f, depth}, 0.07f), p.main, {0, 0.25f, 0});
    // The back goes to the +z side, since floor pieces face -z. Its centre is half its 0.18
    // thickness inside the rear edge, before the tilt.
    p.cloth("Back", roundedBox({width, 0.5f, 0.18f}, 0.08f), p.main, {0, 0.62f, depth * 0.5f - 0.09f},
            {-8, 0, 0});
    for (float side : {-1.0f, 1.0f})
        p.cloth("Arm", roundedBox({0.16f, 0.34f, depth}, 0.07f), p.main,
                {side * (width * 0.5f - 0.08f), 0.48f, 0});
    // The two arms are 0.16 wide each, which leaves this much between them for the cushions.
    const float inner = width - 0.32f;
    for (int i = 0; i < cushions; ++i) {
        const float w = inner / static_cast<float>(cushions);
        // Centre of the i-th equal slot. For the sofa, inner is 0.93 and w is 0.465, so the
        // centres are -0.2325 and 0.2325; the armchair's single cushion lands on 0. With no
        // cushions the loop does not run, so nothing is divided by zero.
        const float x = -inner * 0.5f + w * (static_cast<float>(i) + 0.5f);
        p.cloth("Cushion", roundedBox({w - 0.02f, 0.12f, depth - 0.2f}, 0.05f), tintTowards(p.main, 0.2f),
                {x, 0.43f, -0.06f});
    }
    p.cloth("Pillow", roundedBox({0.26f, 0.24f, 0.08f}, 0.06f), p.accent, {-width * 0.5f + 0.3f, 0.62f, 0.1f},
            {-12, 15, 8});
}

void sofa(Piece& p) {
    seat(p, 1.25f, 2);
}
void armchair(Piece& p) {
    seat(p, 0.78f, 1);
}

void pouf(Piece& p) {
    p.cloth("Body", meshes::ellipsoid({0.24f, 0.17f, 0.24f}, 24, 12), p.main, {0, 0.17f, 0});
    p.add("Button", sphere(0.03f, 10, 6), p.accent, {0, 0.33f, 0});
    // The ring lies at the body's widest height. Its tube reaches 0.255 from the axis against the
    // body's 0.24, so it stands out as a band.
    p.add("Band", meshes::torus(0.235f, 0.02f, 32, 8), p.accent, {0, 0.17f, 0});
}

void floorLamp(Piece& p) {
    p.add("Foot", cylinder(0.17f, 0.04f, 24), p.accent, {0, 0.02f, 0});
    p.add("Pole", cylinder(0.02f, 1.3f, 10), p.accent, {0, 0.67f, 0});
    p.add("Shade", meshes::cone(0.24f, 0.15f, 0.3f, 24), p.main, {0, 1.38f, 0});
    // Calls prop directly because add wraps its colour in a toon material, while the bulb needs an
    // unlit one. It reaches down to 1.21, just below the shade's lower edge at 1.23.
    prop(p.scene, p.model, "Glow", sphere(0.07f, 12, 8), unlit(hex(0xFFF6C8)), {0, 1.28f, 0});
}

// All lengths are multiplied by size, so the plant grows from the floor with its proportions kept.
// At size 1 the pot is 0.32 high, at 1.6 it is 0.512.
void plant(Piece& p, float size) {
    p.add("Pot", meshes::cone(0.14f * size, 0.19f * size, 0.32f * size, 20), p.accent, {0, 0.16f * size, 0});
    // Lies 0.002 above the pot's top at 0.32, so that the two do not share a plane and flicker.
    p.add("Soil", meshes::disc(0.18f * size, 20), hex(0x8A5A3C), {0, 0.322f * size, 0});
    const Color deep = Color::lerp(p.main, hex(0x2E7D4F), 0.3f);
    for (int i = 0; i < 9; ++i) {
        // 0.698 radians is 40 degrees, so nine leaves make one full turn. A different leaf count
        // needs a different step.
        const float a = static_cast<float>(i) * 0.698f;
        const float tilt = 20.0f + 12.0f * static_cast<float>(i % 3);
        // The leaf stands on a small circle round the middle and is turned by the same angle; 57.3
        // converts radians to the degrees that the rotation takes. Tilt and height both go by i %
        // 3, giving tilts of 20, 32 and 44 degrees.
        p.add("Leaf", meshes::ellipsoid({0.07f * size, 0.3f * size, 0.03f * size}, 12, 8),
              i % 2 ? p.main : deep,
              {std::cos(a) * 0.08f * size, (0.55f + 0.05f * static_cast<float>(i % 3)) * size,
               std::sin(a) * 0.08f * size},
              {std::sin(a) * tilt, a * 57.3f, std::cos(a) * tilt});
    }
}

void clothesRack(Piece& p) {
    for (float x : {-0.5f, 0.5f}) {
        p.add("Upright", cylinder(0.02f, 1.45f, 10), p.main, {x, 0.75f, 0});
        p.add("Foot", roundedBox({0.06f, 0.04f, 0.4f}, 0.015f), p.main, {x, 0.02f, 0});
    }
    // The cylinder stands upright by default, so it is turned 90 degrees to run along x. Its
    // length of 1.04 reaches the outer sides of both uprights: 0.5 + 0.02 each way.
    p.add("Bar", cylinder(0.018f, 1.04f, 10), p.main, {0, 1.45f, 0}, {0, 0, 90});
    static const std::uint32_t garments[] = {0xFF8FB1, 0x7FC8F8, 0xFFD36E, 0xA58BF0};
    for (int i = 0; i < 4; ++i) {
        const float x = -0.33f + 0.22f * static_cast<float>(i);
        // The skirts are 0.26 wide at the hem but hang 0.22 apart, so neighbours overlap; shifting
        // every other garment in depth keeps them from lying in the same place.
        const float z = -0.02f * static_cast<float>(i % 2);
        const Color colour = i == 1 ? p.accent : hex(garments[i]);
        p.add("Hanger", meshes::torus(0.03f, 0.006f, 12, 6), kBrass, {x, 1.44f, z}, {90, 0, 0});
        // A little dress: a narrow bodice over a wider skirt, turned a little towards the room.
        p.cloth("Bodice", roundedBox({0.14f, 0.2f, 0.05f}, 0.02f), colour, {x, 1.3f, z}, {0, 12, 0});
        // Odd garments are 0.05 shorter and their centre is raised by half of that, so both
        // lengths end at y = 1.21, just inside the bodice that begins at 1.2.
        p.cloth("Skirt", meshes::cone(0.13f, 0.06f, 0.36f - 0.05f * static_cast<float>(i % 2), 16), colour,
                {x, 1.03f + 0.025f * static_cast<float>(i % 2), z}, {0, 12, 0});
    }
}

void bookshelf(Piece& p) {
    const float w = 0.8f, h = 1.5f, d = 0.3f;
    for (float x : {-w * 0.5f, w * 0.5f}) p.add("Side", box({0.04f, h, d}), p.main, {x, h * 0.5f, 0});
    p.add("Back", box({w, h, 0.02f}), Color::lerp(p.main, kWhite, 0.3f), {0, h * 0.5f, d * 0.5f});
    static const std::uint32_t books[] = {0xFF8FB1, 0x7FC8F8, 0xFFD36E, 0xA58BF0, 0x7ED9A4, 0xFFA26B};
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Boards lie at 0.02, 0.5, 0.98 and 1.46, which leaves 0.44 of clear height between them.
        const float y = 0.02f + 0.48f * static_cast<float>(shelf);
        p.add("Shelf", box({w, 0.04f, d}), p.main, {0, y, 0});
        // The fourth board is the top of the case and carries no books.
        if (shelf == 3) break;
        for (int b = 0; b < 6; ++b) {
            // Heights cycle through 0.26, 0.31 and 0.36, shifted by one on each shelf; the tallest
            // still fits under the next board.
            const float bh = 0.26f + 0.05f * static_cast<float>((b + shelf) % 3);
            // Book number b takes the accent colour on the shelf of the same number, so the
            // accents run diagonally. The other colours shift by two per shelf. Half the board's
            // thickness plus half the book's height puts it on the board, and the last book leans.
            p.add("Book", roundedBox({0.08f, bh, 0.22f}, 0.01f),
                  b == shelf ? p.accent : hex(books[(b + shelf * 2) % 6]),
                  {-0.3f + 0.1f * static_cast<float>(b), y + 0.02f + bh * 0.5f, 0},
                  {0, 0, b == 5 ? 12.0f : 0});
        }
    }
}

// The point at is on the surface that carries the vase, not the vase's centre. Callers therefore
// pass the top of their board: the dresser's is 0.82 + 0.02 = 0.84.
void vaseOfFlowers(Piece& p, Vector3 at, Color flower) {
    p.add("Vase", meshes::cone(0.05f, 0.07f, 0.16f, 16), hex(0x9ED9F0), at + Vector3(0, 0.08f, 0));
    for (int i = 0; i < 5; ++i) {
        // 1.2566 radians is 72 degrees, a fifth of a turn for each of the five blooms.
        const float a = static_cast<float>(i) * 1.2566f;
        const Vector3 bloom =
            at + Vector3(std::cos(a) * 0.06f, 0.26f + 0.02f * static_cast<float>(i % 2), std::sin(a) * 0.06f);
        p.add("Stem", cylinder(0.006f, 0.14f, 6), hex(0x6CC46A), at + Vector3(0, 0.2f, 0));
        p.add("Bloom", sphere(0.04f, 12, 8), i % 2 ? flower : kWhite, bloom);
    }
}

void dresser(Piece& p) {
    p.legs(0.4f, 0.16f, 0.1f, kWood);
    p.add("Body", roundedBox({0.95f, 0.7f, 0.42f}, 0.03f), p.main, {0, 0.45f, 0});
    p.add("Top", roundedBox({1.0f, 0.04f, 0.46f}, 0.015f), kWood, {0, 0.82f, 0});
    for (int row = 0; row < 3; ++row) {
        // Drawers are 0.17 high and 0.21 apart, which leaves gaps of 0.04. The body's front is at
        // z = -0.21, so the drawer fronts sink slightly into it and the knobs stand out towards
        // the room.
        const float y = 0.24f + 0.21f * static_cast<float>(row);
        p.add("Drawer", roundedBox({0.85f, 0.17f, 0.02f}, 0.01f), Color::lerp(p.main, kWhite, 0.4f),
              {0, y, -0.215f});
        p.add("Knob", sphere(0.022f, 10, 6), p.accent, {0, y, -0.235f});
    }
    vaseOfFlowers(p, {0.28f, 0.84f, 0}, hex(0xFF7FA8));
    p.add("Box", roundedBox({0.18f, 0.1f, 0.14f}, 0.02f), p.accent, {-0.25f, 0.89f, 0});
}

void standingMirror(Piece& p) {
    p.add("Foot", roundedBox({0.5f, 0.05f, 0.3f}, 0.02f), p.main, {0, 0.025f, 0.05f});
    // The ring lies flat by default. Turning it by -90 degrees about x makes it face -z, and the
    // 1.65 along its own z becomes height: the centre line of the oval runs from about 0.455 to
    // 1.445, so the 0.5 high stand reaches it.
    p.add("Frame", meshes::torus(0.3f, 0.035f, 40, 10), p.main, {0, 0.95f, 0}, {-90, 0, 0},
          {1.0f, 1.0f, 1.65f});
    p.add("Glass", meshes::disc(0.3f, 40), p.accent, {0, 0.95f, 0.01f}, {-90, 0, 0}, {1.0f, 1.0f, 1.65f});
    // Smaller z is nearer the viewer, so the highlight must stay in front of the glass, which is
    // at 0.01.
    p.add("Shine", meshes::disc(0.06f, 16), kWhite, {-0.1f, 1.15f, -0.005f}, {-90, 0, 0}, {1.0f, 1.0f, 2.4f});
    p.add("Stand", cylinder(0.02f, 0.5f, 8), p.main, {0, 0.25f, 0.08f});
}

void sideTable(Piece& p) {
    p.add("Foot", cylinder(0.16f, 0.03f, 24), kBrass, {0, 0.015f, 0});
    p.add("Stem", cylinder(0.025f, 0.55f, 10), kBrass, {0, 0.3f, 0});
    p.add("Top", cylinder(0.26f, 0.04f, 32), p.main, {0, 0.58f, 0});
    vaseOfFlowers(p, {0.02f, 0.6f, 0}, p.accent);
    p.add("Cup", cylinder(0.035f, 0.06f, 12), hex(0xFFB3C9), {-0.14f, 0.63f, -0.06f});
}

// A framed picture hanging from z = 0.
void painting(Piece& p, int scene) {
    // Layers step out from the wall: the frame ends at z = -0.04, the canvas at -0.05, then come
    // the sun and the hills. Keep that order, or a nearer layer hides a farther one.
    const float w = 0.72f, h = 0.54f;
    p.add("Frame", roundedBox({w, h, 0.04f}, 0.015f), p.main, {0, 0, -0.02f});
    const Color sky = scene == 0 ? hex(0xBFE6FF) : scene == 1 ? hex(0xFFC9A8) : hex(0xCFEAF7);
    p.add("Canvas", box({w - 0.08f, h - 0.08f, 0.01f}), sky, {0, 0, -0.045f});
    p.add("Sun", meshes::disc(0.06f, 20), scene == 1 ? hex(0xFF8F6B) : hex(0xFFE37A), {0.18f, 0.1f, -0.052f},
          {-90, 0, 0});
    for (int i = 0; i < 3; ++i) {
        const float x = -0.17f + 0.17f * static_cast<float>(i);
        const Color hill = Color::lerp(p.accent, hex(0xFFFFFF), 0.15f * static_cast<float>(i));
        // The 0.6 squashes each disc to a half height of 0.078, so its lower edge at -0.228 stays
        // on the canvas, which ends at -0.23. Each hill is 0.002 nearer than the last because they
        // overlap.
        p.add("Hill", meshes::disc(0.13f, 24), hill, {x, -0.15f, -0.055f - 0.002f * static_cast<float>(i)},
              {-90, 0, 0}, {1.0f, 1.0f, 0.6f});
    }
}

void wallMirror(Piece& p) {
    p.add("Frame", meshes::torus(0.3f, 0.04f, 40, 12), p.main, {0, 0, -0.04f}, {-90, 0, 0});
    p.add("Glass", meshes::disc(0.29f, 40), p.accent, {0, 0, -0.03f}, {-90, 0, 0});
    p.add("Shine", meshes::disc(0.05f, 16), kWhite, {-0.1f, 0.12f, -0.035f}, {-90, 0, 0}, {1.0f, 1.0f, 1.8f});
    for (int i = 0; i < 8; ++i) {
        // 0.785 radians is 45 degrees. The beads sit at 0.36, just outside the frame, whose outer
        // edge is at 0.34.
        const float a = static_cast<float>(i) * 0.785f;
        p.add("Bead", sphere(0.025f, 10, 6), p.main, {std::cos(a) * 0.36f, std::sin(a) * 0.36f, -0.04f});
    }
}

void wallShelf(Piece& p) {
    // The plank's top is y = 0.02, which is the height the vase, ball and books are placed from;
    // its back edge touches the wall at z = 0.
    p.add("Plank", roundedBox({0.8f, 0.04f, 0.2f}, 0.012f), p.main, {0, 0, -0.1f});
    for (float x : {-0.3f, 0.3f}) p.add("Bracket", box({0.03f, 0.12f, 0.12f}), kBrass, {x, -0.07f, -0.06f});
    vaseOfFlowers(p, {-0.24f, 0.02f, -0.1f}, p.accent);
    p.add("Ball", sphere(0.06f, 16, 10), hex(0x7FC8F8), {0.0f, 0.08f, -0.1f});
    for (int i = 0; i < 3; ++i)
        p.add("Book", roundedBox({0.05f, 0.2f, 0.14f}, 0.01f),
              i == 1 ? p.accent : hex(i ? 0xA58BF0 : 0xFFD36E),
              {0.2f + 0.055f * static_cast<float>(i), 0.12f, -0.1f});
}

void wallClock(Piece& p) {
    p.add("Face", cylinder(0.22f, 0.04f, 40), p.accent, {0, 0, -0.02f}, {-90, 0, 0});
    p.add("Rim", meshes::torus(0.22f, 0.03f, 40, 10), p.main, {0, 0, -0.03f}, {-90, 0, 0});
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5236f;
        // A step of 30 degrees starting on the x axis puts every third tick on an axis, and those
        // four are the bigger ones.
        p.add("Tick", sphere(i % 3 ? 0.01f : 0.018f, 8, 6), p.main,
              {std::cos(a) * 0.17f, std::sin(a) * 0.17f, -0.045f});
    }
    // A box turns about its centre, so the centre is shifted by roughly half the hand's length
    // along its direction to keep the inner end at the middle. Changing the angle means changing
    // this offset too.
    p.add("Hour", box({0.02f, 0.1f, 0.01f}), hex(0x5A3E52), {0.02f, 0.04f, -0.05f}, {0, 0, -30});
    p.add("Minute", box({0.014f, 0.15f, 0.01f}), hex(0x5A3E52), {-0.04f, 0.06f, -0.055f}, {0, 0, 40});
    p.add("Pin", sphere(0.018f, 10, 6), kBrass, {0, 0, -0.06f});
}

void roundRug(Piece& p) {
    // The flat parts are stacked at 0.006, 0.008 and 0.009 so that overlapping ones do not share a
    // plane. The edge ring's tube covers the rim of the disc.
    p.cloth("Rug", meshes::disc(0.62f, 48), p.main, {0, 0.006f, 0});
    p.cloth("Ring", meshes::torus(0.5f, 0.018f, 48, 6), p.accent, {0, 0.008f, 0}, {0, 0, 0});
    p.cloth("Middle", meshes::disc(0.28f, 40), Color::lerp(p.main, p.accent, 0.5f), {0, 0.009f, 0});
    p.cloth("Edge", meshes::torus(0.62f, 0.02f, 48, 6), p.accent, {0, 0.008f, 0});
}

void stripedRug(Piece& p) {
    p.cloth("Rug", roundedBox({1.2f, 0.012f, 0.8f}, 0.005f), p.main, {0, 0.006f, 0});
    // Stripes start 0.001 inside the slab, whose top is at 0.012, and rise to 0.015, so they show
    // without floating.
    for (int i = 0; i < 5; ++i)
        p.cloth("Stripe", box({1.12f, 0.004f, 0.06f}), p.accent,
                {0, 0.013f, -0.28f + 0.14f * static_cast<float>(i)});
    for (float x : {-0.62f, 0.62f})
        for (int i = 0; i < 8; ++i)
            p.cloth("Tassel", box({0.05f, 0.004f, 0.02f}), p.accent,
                    {x, 0.006f, -0.35f + 0.1f * static_cast<float>(i)});
}

// There is no default case: a kind not listed here would leave the model empty, so a new
// FurnitureKind needs a case of its own.
void build(Piece& p, FurnitureKind kind) {
    switch (kind) {
        case FurnitureKind::Sofa:
            return sofa(p);
        case FurnitureKind::Armchair:
            return armchair(p);
        case FurnitureKind::Pouf:
            return pouf(p);
        case FurnitureKind::FloorLamp:
            return floorLamp(p);
        case FurnitureKind::Plant:
            return plant(p, 1.6f);
        case FurnitureKind::ClothesRack:
            return clothesRack(p);
        case FurnitureKind::Bookshelf:
            return bookshelf(p);
        case FurnitureKind::Dresser:
            return dresser(p);
        case FurnitureKind::StandingMirror:
            return standingMirror(p);
        case FurnitureKind::SideTable:
            return sideTable(p);
        case FurnitureKind::Painting:
            // The picture's scene comes from the item's name, so renaming a painting can change
            // what it shows. "Sunset" is tested first and wins over "Sea"; a name with neither
            // gets scene 0. The match is case sensitive.
            return painting(p, p.name.find("Sunset") != std::string_view::npos ? 1
                               : p.name.find("Sea") != std::string_view::npos  ? 2
                                                                               : 0);
        case FurnitureKind::WallMirror:
            return wallMirror(p);
        case FurnitureKind::WallShelf:
            return wallShelf(p);
        case FurnitureKind::WallClock:
            return wallClock(p);
        case FurnitureKind::RoundRug:
            return roundRug(p);
        case FurnitureKind::StripedRug:
            return stripedRug(p);
    }
}

// The shapes go under "Model" and the root stays bare, so that scaling the child leaves the root's
// own transform alone. The root is what the caller receives.
GameObject& buildPiece(Scene& templates, const FurnitureItem& item) {
    GameObject& root = templates.createObject(item.name);
    GameObject& model = templates.createObject("Model", &root.transform());
    Piece piece{templates, model.transform(), item.name, hex(item.main), hex(item.accent)};
    build(piece, item.kind);
    return root;
}

}  // namespace furniture_models

void registerFurnitureContent(ContentRegistry& registry) {
    using furniture_models::buildPiece;
    // The builder captures item by reference, so the catalogue's entries must stay at the same
    // address for as long as the registry may run it.
    for (const FurnitureItem& item : FurnitureCatalogue())
        registry.addTemplate(item.name, [&item](Resources&, Scene& templates) -> GameObject& {
            return buildPiece(templates, item);
        });
}

}  // namespace atelier::content
