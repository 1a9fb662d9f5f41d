#include "content/GarmentContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "components/ModelClass.h"
#include "components/ModelPoint.h"
#include "content/ContentArt.h"
#include "content/ContentCatalogue.h"
#include "content/ModelBody.h"
#include "content/ModelContent.h"
#include "platform/render/mesh_builders.h"
#include "platform/resources/resources.h"

namespace atelier::content {

namespace {

enum class Top { Strap, Tee, Long, OffShoulder, Tank };
enum class Bottom { DressSkirt, Skirt, Shorts, Pants };

struct Design {
    Top top;
    Bottom bottom;
    float hem;    // height of the skirt's hem (skirts and dresses)
    float flare;  // hem radius
    std::uint32_t base;
    std::uint32_t accent;
    Print print;
    std::uint32_t bottomColor;  // a separate skirt or trousers
    std::uint32_t shoes;
    bool belt;
};

// The twelve garments of the catalogue.
const std::array<Design, 12>& designs() {
    static const std::array<Design, 12> table = {{
        {Top::Strap, Bottom::DressSkirt, 0.52f, 0.34f, 0xFF8FB8, 0xFFE4EE, Print::Dots, 0, 0xE2507E, true},
        {Top::Tank, Bottom::Skirt, 0.72f, 0.25f, 0xFFF1A8, 0xFFB347, Print::Stripes, 0x4D8FE8, 0xFFFFFF,
         false},
        {Top::OffShoulder, Bottom::DressSkirt, 0.08f, 0.42f, 0x9B7BEA, 0xD9CCFF, Print::Flowers, 0, 0x6B4FC2,
         true},
        {Top::Tee, Bottom::DressSkirt, 0.62f, 0.24f, 0x6ED3B8, 0xE8FFF7, Print::Checks, 0, 0xFFFFFF, false},
        {Top::Long, Bottom::Skirt, 0.5f, 0.3f, 0xFFFFFF, 0xF05A7E, Print::Hearts, 0xF05A7E, 0x3A2B3F, false},
        {Top::Tee, Bottom::Pants, 0.0f, 0.0f, 0xFFB86B, 0xFFFFFF, Print::Zigzag, 0x3B5BA8, 0xF3F3F3, true},
        {Top::Strap, Bottom::DressSkirt, 0.1f, 0.26f, 0xE8405A, 0xFF9AA8, Print::Plain, 0, 0xC21F3A, false},
        {Top::Tank, Bottom::Skirt, 0.66f, 0.38f, 0x8FD0FF, 0xFFFFFF, Print::Dots, 0xFFC2E0, 0xFFFFFF, false},
        {Top::Long, Bottom::Shorts, 0.0f, 0.0f, 0x7CC66B, 0xE9F7C9, Print::Stripes, 0x5A4636, 0xFFFFFF,
         false},
        {Top::OffShoulder, Bottom::DressSkirt, 0.42f, 0.3f, 0xFFD23F, 0xFF7B54, Print::Flowers, 0, 0xFF7B54,
         true},
        {Top::Tank, Bottom::Pants, 0.0f, 0.0f, 0xF7F2EA, 0x2E9BD6, Print::Stripes, 0xE96BA8, 0xFFFFFF, false},
        {Top::Long, Bottom::DressSkirt, 0.3f, 0.27f, 0x4A5FD1, 0x9FB0FF, Print::Checks, 0, 0x2B2F66, true},
    }};
    return table;
}

}  // namespace

std::optional<GarmentSketch> SketchOfGarment(int number) {
    if (number < 1 || number > static_cast<int>(designs().size())) return std::nullopt;
    const Design& d = designs()[static_cast<std::size_t>(number - 1)];
    GarmentSketch sketch;
    sketch.top = hex(d.base);
    sketch.accent = hex(d.accent);
    sketch.bottom = d.bottomColor ? hex(d.bottomColor) : hex(d.base);
    sketch.kind = d.bottom == Bottom::DressSkirt ? GarmentSketch::Kind::Dress
                  : d.bottom == Bottom::Skirt    ? GarmentSketch::Kind::TopAndSkirt
                                                 : GarmentSketch::Kind::TopAndTrousers;
    return sketch;
}

namespace {

// The pale cloth every unfinished garment starts from, with a tint of what it will become. It stays pale:
// it is the blank the painting and printing steps colour.
Color plainCloth(std::uint32_t finished) {
    return Color::lerp(hex(0xF7F4F0), hex(finished), 0.2f);
}

// Each garment's blank is woven its own way, so that the twelve unfinished garments are told apart by their
// cloth as well as their cut; and the cloth of a separate skirt or trousers, which no step paints.
struct UnfinishedCloth {
    Weave blank;
    Weave bottom;
};
const std::array<UnfinishedCloth, 12>& unfinishedCloths() {
    static const std::array<UnfinishedCloth, 12> table = {{
        {Weave::Linen, Weave::Plain},  {Weave::Rib, Weave::Twill},     {Weave::Twill, Weave::Plain},
        {Weave::Waffle, Weave::Plain}, {Weave::Plain, Weave::Linen},   {Weave::Rib, Weave::Denim},
        {Weave::Linen, Weave::Plain},  {Weave::Twill, Weave::Rib},     {Weave::Waffle, Weave::Twill},
        {Weave::Plain, Weave::Plain},  {Weave::Rib, Weave::Denim},     {Weave::Twill, Weave::Plain},
    }};
    return table;
}

// A separate skirt or trousers before the garment is made up: already its own colour, a little muted, in a
// cloth of its own.
Color unfinishedBottom(std::uint32_t finished) {
    return Color::lerp(hex(finished), hex(0xF7F4F0), 0.22f);
}

float topOf(Top top) {
    switch (top) {
        case Top::Strap:
            return 1.3f;
        case Top::OffShoulder:
            return 1.27f;
        case Top::Tank:
            return 1.34f;
        default:
            return 1.365f;
    }
}

// The skirt's rings from the hem up to the hips.
std::vector<Section> skirtSections(float hem, float flare, float grow) {
    std::vector<Section> rings;
    constexpr float kHip = 0.93f;
    constexpr int kRings = 7;
    for (int i = 0; i < kRings; ++i) {
        const float t = static_cast<float>(i) / (kRings - 1);  // 0 at the hem
        const float y = hem + (kHip - hem) * t;
        const float spread = 1.0f - std::pow(t, 1.6f);
        const float r = 0.178f + grow + (flare - 0.178f) * spread;
        rings.push_back({y, r, r * 0.85f + 0.02f, 0.0f, 0.01f * spread});
    }
    return rings;
}

std::shared_ptr<Mesh> bodicePiece(const Design& d, float grow, float from) {
    auto sections = skirtSections(d.hem, d.flare, grow);
    sections.pop_back();
    for (const Section& s : torsoSections(0.014f + grow, 0.93f, topOf(d.top))) sections.push_back(s);
    if (d.bottom != Bottom::DressSkirt) sections = torsoSections(0.014f + grow, from, topOf(d.top));
    return loft(sections, 32, false, false);
}

struct Piece {
    std::string name;
    std::vector<SkinPart> parts;
    std::shared_ptr<Material> material;
};

struct GarmentBuild {
    std::vector<Piece> painted;
    std::vector<Piece> trims;
};

GarmentBuild garmentPieces(const Design& d, const UnfinishedCloth& cloth, bool finished) {
    GarmentBuild out;
    const ToonLook look = clothLook();
    const Color base = finished ? hex(d.base) : plainCloth(d.base);
    auto mainMaterial =
        finished ? toonTextured(printTexture(d.print, hex(d.base), hex(d.accent)), Color::white(), look)
                 : toonTextured(fabricTexture(base, 256, cloth.blank), Color::white(), look);
    mainMaterial->setInt("_Cull", 0);  // skirts are seen from inside at the hem
    // An unfinished garment is still a little long: the cut takes it up.
    Design shape = d;
    if (!finished && shape.bottom != Bottom::Pants && shape.bottom != Bottom::Shorts) shape.hem -= 0.06f;

    Piece main{"Cloth_Main", {}, mainMaterial};
    const float topFrom = (d.bottom == Bottom::Pants || d.bottom == Bottom::Shorts) ? 0.98f : 1.0f;
    main.parts.push_back({bodicePiece(shape, 0.0f, topFrom), torsoBones()});
    const float sleeve = d.top == Top::Tee ? 0.32f : d.top == Top::Long ? 0.96f : 0.0f;
    if (sleeve > 0)
        for (char side : {'L', 'R'}) {
            const Limb arm = limbPart(armPath(side), 0.0f, sleeve, 0.014f);
            main.parts.push_back({tube(arm.points, arm.radii, 14, false), armBones(side)});
            main.parts.push_back({shoulderCap(side, 0.014f), armBones(side)});
        }
    // A strapped top's straps are cut from the same cloth: islands of the main piece, so they take its paint.
    if (finished && d.top == Top::Strap)
        for (char side : {'L', 'R'}) {
            const float x = side == 'L' ? -1.0f : 1.0f;
            auto strap =
                tube({{0.075f * x, 1.29f, 0.08f}, {0.09f * x, 1.37f, 0.0f}, {0.075f * x, 1.29f, -0.07f}},
                     {0.008f, 0.008f, 0.008f}, 8, true);
            main.parts.push_back({strap, torsoBones()});
        }
    out.painted.push_back(main);

    if (d.bottom != Bottom::DressSkirt) {
        const Color lower = finished ? hex(d.bottomColor) : unfinishedBottom(d.bottomColor);
        auto lowerMaterial = toonTextured(finished ? printTexture(Print::Plain, lower, lower)
                                                   : fabricTexture(lower, 256, cloth.bottom),
                                          Color::white(), look);
        lowerMaterial->setInt("_Cull", 0);
        Piece bottom{d.bottom == Bottom::Skirt ? "Cloth_Skirt" : "Cloth_Trousers", {}, lowerMaterial};
        if (d.bottom == Bottom::Skirt) {
            auto rings = skirtSections(shape.hem, shape.flare, 0.02f);
            for (const Section& s : torsoSections(0.02f, 0.94f, 1.04f)) rings.push_back(s);
            bottom.parts.push_back({loft(rings, 32, false, false), torsoBones()});
        } else {
            bottom.parts.push_back({loft(torsoSections(0.02f, 0.8f, 1.03f), 32, true, false), torsoBones()});
            const float length = d.bottom == Bottom::Pants ? 0.95f : 0.28f;
            for (char side : {'L', 'R'}) {
                const Limb leg = limbPart(legPath(side), 0.0f, length, 0.016f);
                bottom.parts.push_back({tube(leg.points, leg.radii, 16, false), legBones(side)});
            }
        }
        out.painted.push_back(bottom);
    }

    // The waist band of a finished garment is a piece of its own, in the accent colour; it takes paint and
    // print like the rest. Its small texture gives it about the main piece's texels per square metre.
    if (finished && d.belt) {
        auto belt = loft(torsoSections(0.024f, 1.035f, 1.075f), 32, false, false);
        auto beltMaterial = toonTextured(printTexture(Print::Plain, hex(d.accent), hex(d.accent), 32),
                                         Color::white(), look);
        out.painted.push_back({"Belt", {{belt, torsoBones()}}, beltMaterial});
    }
    // Shoes, which no step changes.
    Piece shoes{"Shoes", {}, toon(hex(d.shoes), clothLook())};
    for (char side : {'L', 'R'}) {
        const float x = side == 'L' ? -1.0f : 1.0f;
        auto shoe = meshes::ellipsoid({0.042f, 0.036f, 0.088f}, 16, 10);
        transformMesh(*shoe, translation({0.1f * x, 0.036f, 0.038f}));
        shoes.parts.push_back({shoe, legBones(side)});
    }
    out.trims.push_back(shoes);
    return out;
}

float surfaceArea(const Mesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                      c = mesh.positions[mesh.indices[i + 2]];
        area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
    return area;
}

// Gives every part of a painted piece its own island of the texture, so that painting one part never shows on
// another: the first (the body of the garment) takes the left three fifths, the others share the rest, one
// above the other, with a gap between islands for the painter's padding. An island's height follows its
// part's surface, so a texel stands for about as much cloth everywhere and a thin strap counts for little
// in the painted share (never less than a few texels, never more than the column holds).
void layOutIslands(std::vector<SkinPart>& parts) {
    if (parts.size() < 2) return;
    constexpr float kGap = 0.02f, kMainWidth = 0.6f - 1.5f * kGap, kSideWidth = 0.4f - 1.5f * kGap;
    constexpr float kLeastHeight = 0.03f;
    const float mainHeight = 1.0f - 2.0f * kGap;
    const float texturePerArea = kMainWidth * mainHeight / std::max(surfaceArea(*parts[0].mesh), 1e-6f);
    std::vector<float> heights;
    float column = 0.0f;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        heights.push_back(std::max(kLeastHeight, surfaceArea(*parts[i].mesh) * texturePerArea / kSideWidth));
        column += heights.back();
    }
    const float room = 1.0f - kGap * static_cast<float>(parts.size());
    const float fit = std::min(1.0f, room / column);
    float y = kGap;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Vector2 origin(kGap, kGap), size(kMainWidth, mainHeight);
        if (i > 0) {
            origin = {0.6f + 0.5f * kGap, y};
            size = {kSideWidth, heights[i - 1] * fit};
            y += size.y + kGap;
        }
        for (Vector2& uv : parts[i].mesh->uvs)
            uv = origin + glm::clamp(uv, Vector2(0.0f), Vector2(1.0f)) * size;
    }
}

// Adds the skeleton and the pieces to `root` and fills its ModelClass.
void dress(Resources&, Scene& scene, GameObject& root, const GarmentBuild& build, ModelClass& parts,
           const Skeleton& skeleton) {
    auto add = [&](const Piece& piece) {
        GameObject& object = scene.createObject(piece.name, &root.transform());
        auto& renderer = object.addComponent<SkinnedMeshRenderer>();
        skinParts(renderer, piece.parts, skeleton, root.name() + "_" + piece.name);
        renderer.setSharedMaterial(piece.material);
        return Ref<Transform>(&object.transform());
    };
    for (Piece piece : build.painted) {
        layOutIslands(piece.parts);
        parts.m_ClothPaint.push_back(add(piece));
    }
    for (const Piece& piece : build.trims) parts.m_ClothStatic.push_back(add(piece));
}

GameObject& buildGarment(Resources& resources, Scene& scene, const std::string& name, int number,
                         bool finished) {
    GameObject& root = scene.createObject(name);
    auto& parts = root.addComponent<ModelClass>();
    const Skeleton skeleton = buildSkeleton(scene, root.transform());
    const auto index = static_cast<std::size_t>(number - 1);
    dress(resources, scene, root, garmentPieces(designs()[index], unfinishedCloths()[index], finished), parts,
          skeleton);
    return root;
}

// The salesman: his own body in a navy suit with a red tie.
GameObject& buildSuit(Resources& resources, Scene& scene, const std::string& name) {
    GameObject& root = scene.createObject(name);
    auto& point = root.addComponent<ModelPoint>();
    auto& parts = root.addComponent<ModelClass>();
    const Skeleton skeleton = buildSkeleton(scene, root.transform());

    GameObject& body = addNudeBody(resources, scene, root, point, skeleton, name + "_Body");
    parts.m_Character.push_back(Ref<Transform>(&body.transform()));

    const ToonLook look = clothLook();
    GarmentBuild build;
    Piece jacket{"Jacket", {}, toonTextured(fabricTexture(hex(0x2F3F7A)), Color::white(), look)};
    // A straight cut from the chest down: no waist in a suit.
    std::vector<Section> cut = torsoSections(0.02f, 0.8f, 1.36f);
    for (Section& ring : cut)
        if (ring.y < 1.26f) {
            ring.rx = std::max(ring.rx, 0.168f);
            ring.rz = std::max(ring.rz, 0.118f);
        }
    jacket.parts.push_back({loft(cut, 32, false, false), torsoBones()});
    for (char side : {'L', 'R'}) {
        const Limb arm = limbPart(armPath(side), 0.0f, 0.94f, 0.016f);
        jacket.parts.push_back({tube(arm.points, arm.radii, 14, false), armBones(side)});
        // Padded shoulders close the gap between the body of the jacket and its sleeves.
        auto shoulder = meshes::ellipsoid({0.066f, 0.05f, 0.072f}, 16, 10);
        transformMesh(*shoulder, translation({(side == 'L' ? -1.0f : 1.0f) * 0.15f, 1.315f, 0.0f}));
        jacket.parts.push_back({shoulder, armBones(side)});
    }
    build.painted.push_back(jacket);
    Piece trousers{"Trousers", {}, toonTextured(fabricTexture(hex(0x27305C)), Color::white(), look)};
    for (char side : {'L', 'R'}) {
        const Limb leg = limbPart(legPath(side), 0.0f, 0.96f, 0.018f);
        trousers.parts.push_back({tube(leg.points, leg.radii, 16, false), legBones(side)});
    }
    build.painted.push_back(trousers);
    Piece shirt{"Shirt", {}, toon(hex(0xFFFFFF), look)};
    auto collar = meshes::cone(0.06f, 0.05f, 0.05f, 18);
    transformMesh(*collar, translation({0.0f, 1.39f, 0.0f}));
    shirt.parts.push_back({collar, {kBoneSpine2, kBoneNeck}});
    build.trims.push_back(shirt);
    Piece tie{"Tie", {}, toon(hex(0xE23B4E), look)};
    auto knot = meshes::box({0.03f, 0.16f, 0.012f});
    transformMesh(*knot, placement({0.0f, 1.27f, 0.11f}, {-8.0f, 0, 0}));
    tie.parts.push_back({knot, {kBoneSpine1, kBoneSpine2}});
    build.trims.push_back(tie);
    Piece shoes{"Shoes", {}, toon(hex(0x2A1E1E), look)};
    for (char side : {'L', 'R'}) {
        const float x = side == 'L' ? -1.0f : 1.0f;
        auto shoe = meshes::ellipsoid({0.045f, 0.038f, 0.095f}, 16, 10);
        transformMesh(*shoe, translation({0.1f * x, 0.036f, 0.04f}));
        shoes.parts.push_back({shoe, legBones(side)});
    }
    build.trims.push_back(shoes);
    dress(resources, scene, root, build, parts, skeleton);
    return root;
}

}  // namespace

void registerGarmentContent(ContentRegistry& registry) {
    for (int n = 1; n <= kGarmentCount; ++n) {
        for (bool finished : {false, true}) {
            const std::string name = (finished ? "Clothes_Finish_" : "Clothes_Initial_") + std::to_string(n);
            registry.addTemplate(name,
                                 [name, n, finished](Resources& resources, Scene& scene) -> GameObject& {
                                     return buildGarment(resources, scene, name, n, finished);
                                 });
        }
    }
    for (const char* prefix : {"Clothes_Initial_", "Clothes_Finish_"}) {
        const std::string name = prefix + std::to_string(kSalesmanGarment);
        registry.addTemplate(name, [name](Resources& resources, Scene& scene) -> GameObject& {
            return buildSuit(resources, scene, name);
        });
    }
}

}  // namespace atelier::content
