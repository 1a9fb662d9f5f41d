#include "content/AccessoryContent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/ContentArt.h"
#include "content/ContentProps.h"
#include "content/ContentShapes.h"
#include "content/ModelBody.h"
#include "content/sprites/sprite_palette.h"
#include "platform/render/mesh_builders.h"
#include "platform/resources/resources.h"

namespace atelier::content {

namespace {

constexpr float kPi = 3.14159265f;

using MeshPtr = std::shared_ptr<Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

// ---- looks ----

const Color kGold = hex(0xF4C34F);
const Color kSilver = hex(0xE2E3EE);
const Color kWhite = hex(0xFFFDF8);

ToonLook trinketLook(Color color) {
    ToonLook look = propLook();
    look.shade = Color::lerp(hex(0xA996CF), color, 0.35f);
    look.rim = 0.25f;
    look.outline = 1.0f;
    look.outlineColor = shade(color, 0.45f);
    return look;
}

MaterialPtr trinket(Color color) {
    return toon(color, trinketLook(color));
}

// Gold, silver and gems: a bright highlight and a strong rim.
MaterialPtr shiny(Color color) {
    ToonLook look = trinketLook(color);
    look.gloss = 0.6f;
    look.rim = 0.45f;
    look.rampThreshold = 0.35f;
    return toon(color, look);
}

// Chains and thin wires: no outline, which would be thicker than they are.
MaterialPtr wire(Color color) {
    ToonLook look = trinketLook(color);
    look.gloss = 0.6f;
    look.outline = 0.0f;
    return toon(color, look);
}

// A cloth band with both sides drawn (a crown's or hat's ring is seen from inside too).
MaterialPtr twoSided(MaterialPtr material) {
    material->setInt("_Cull", 0);
    return material;
}

// Tinted see-through glass.
MaterialPtr lens(Color color, float alpha) {
    auto material = unlit(Color{color.r, color.g, color.b, alpha});
    material->setInt("_SrcBlend", 5);
    material->setInt("_DstBlend", 10);
    material->setInt("_ZWrite", 0);
    material->enableKeyword("_ALPHABLEND_ON");
    material->setRenderQueue(3000);
    return material;
}

// ---- orientation ----

// A rotation whose local +y is `up` and whose local +z leans towards `forward`.
Quaternion upright(Vector3 up, Vector3 forward) {
    up = glm::normalize(up);
    Vector3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-5f) right = glm::cross(up, Vector3(0, 0, 1));
    right = glm::normalize(right);
    const Vector3 front = glm::cross(right, up);
    return glm::quat_cast(glm::mat3(right, up, front));
}

// A rotation whose local +z is `forward` and whose local +y leans towards `up`.
Quaternion facing(Vector3 forward, Vector3 up = {0, 1, 0}) {
    forward = glm::normalize(forward);
    Vector3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-5f) right = glm::cross(Vector3(0, 0, 1), forward);
    right = glm::normalize(right);
    const Vector3 top = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, top, forward));
}

GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Quaternion turn,
                  float scale = 1.0f) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalRotation(turn);
    object.transform().setLocalScale(Vector3(scale));
    return object;
}

GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Vector3 euler = {0, 0, 0}) {
    return group(scene, parent, std::move(name), at, eulerToRotation(euler));
}

// ---- small shapes, in units of their size ----

MeshPtr ball(float radius) {
    return meshes::sphere(radius, 16, 10);
}

// Two leaning lobes that meet in a point: a plump heart in the x-y plane, about one unit tall.
MeshPtr puffyHeart(float depth = 0.3f) {
    auto heart = std::make_shared<Mesh>("Heart");
    for (float side : {-1.0f, 1.0f})
        heart->append(*meshes::ellipsoid({0.3f, 0.55f, depth}, 20, 12),
                      placement({0.2f * side, 0.06f, 0.0f}, {0, 0, -30.0f * side}));
    return heart;
}

// A faceted five-pointed star in the x-y plane, about one unit across, swelling to `depth` at its centre
// on both faces, like a paper star ornament.
MeshPtr faceted(const std::vector<Vector3>& outline, float depth) {
    auto mesh = std::make_shared<Mesh>("Star");
    const std::size_t n = outline.size();
    for (float face : {1.0f, -1.0f}) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto first = static_cast<std::uint32_t>(mesh->positions.size());
            mesh->positions.insert(mesh->positions.end(),
                                   {Vector3(0, 0, depth * face), outline[k], outline[(k + 1) % n]});
            mesh->uvs.insert(mesh->uvs.end(), {Vector2(0.5f), Vector2(0.5f), Vector2(0.5f)});
            mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2});
        }
    }
    // Every facet faces away from the middle; unshared corners keep the facets flat.
    orientOutward(*mesh, [](Vector3) { return Vector3(0); });
    return mesh;
}

MeshPtr puffyStar(float depth = 0.16f) {
    std::vector<Vector3> outline;
    for (int k = 0; k < 10; ++k) {
        const float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
        const float r = k % 2 ? 0.22f : 0.5f;
        outline.push_back({std::cos(a) * r, std::sin(a) * r, 0.0f});
    }
    return faceted(outline, depth);
}

// A ribbon bow facing +z: two loops, a knot and two tails.
GameObject& bow(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, const Swatch& s) {
    GameObject& root = group(scene, parent, "Bow", at, turn, size);
    Transform& t = root.transform();
    const MaterialPtr ribbon = trinket(s.fill);
    for (float side : {-1.0f, 1.0f}) {
        prop(scene, t, "Loop", meshes::ellipsoid({0.5f, 0.34f, 0.2f}, 20, 12), ribbon,
             {0.44f * side, 0.06f, 0}, {0, 0, -14.0f * side});
        prop(scene, t, "Fold", meshes::ellipsoid({0.26f, 0.16f, 0.1f}, 14, 8), trinket(s.light),
             {0.5f * side, 0.1f, 0.14f}, {0, 0, -14.0f * side});
        prop(
            scene, t, "Tail",
            tube({{0.06f * side, -0.08f, 0.06f}, {0.14f * side, -0.26f, 0.14f}, {0.2f * side, -0.42f, 0.17f}},
                 {0.12f, 0.1f, 0.08f}, 12, true),
            ribbon, {0, 0, 0});
    }
    prop(scene, t, "Knot", meshes::ellipsoid({0.19f, 0.22f, 0.2f}, 14, 9), trinket(s.deep),
         {0, 0.02f, 0.06f});
    return root;
}

// A flower facing +z: petals round a centre.
GameObject& flower(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, int petals,
                   Color petal, Color centre) {
    GameObject& root = group(scene, parent, "Flower", at, turn, size);
    const MaterialPtr petalMaterial = trinket(petal);
    for (int i = 0; i < petals; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(petals);
        const float a = glm::radians(90.0f + degrees);
        prop(scene, root.transform(), "Petal", meshes::ellipsoid({0.2f, 0.36f, 0.1f}, 14, 8), petalMaterial,
             {std::cos(a) * 0.34f, std::sin(a) * 0.34f, 0.0f}, {0, 0, degrees});
    }
    prop(scene, root.transform(), "Centre", meshes::ellipsoid({0.24f, 0.24f, 0.16f}, 14, 9), shiny(centre),
         {0, 0, 0.08f});
    return root;
}

GameObject& leaf(Scene& scene, Transform& parent, Vector3 at, Vector3 euler, float size, Color color) {
    return prop(scene, parent, "Leaf", meshes::ellipsoid({0.16f, 0.4f, 0.06f}, 12, 8), trinket(color), at,
                euler, Vector3(size));
}

// ---- the head: the space of the head decorations point ----

// The hair cap every hairdo shares: accessories sit on it.
constexpr Vector3 kHairCentre{0.0f, 0.106f, -0.002f};
constexpr Vector3 kHairRadii{0.101f, 0.117f, 0.107f};

struct SurfacePoint {
    Vector3 at;
    Vector3 normal;
};

// Where a ray from the hair's centre leaves the hair cap, lifted off it by `lift`.
SurfacePoint onHair(Vector3 direction, float lift) {
    const Vector3 d = glm::normalize(direction);
    const float reach = 1.0f / glm::length(d / kHairRadii);
    const Vector3 offset = d * reach;
    const Vector3 normal = glm::normalize(offset / (kHairRadii * kHairRadii));
    return {kHairCentre + offset + normal * lift, normal};
}

// A band over the head from side to side, leaning forward by `lean` (0 straight over the top).
std::vector<Vector3> bandOverHead(float lean, float lift, float fromDegrees, float toDegrees, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * t);
        points.push_back(onHair({std::sin(a), std::cos(a), lean}, lift).at);
    }
    return points;
}

GameObject& headBand(Scene& scene, Transform& parent, float lean, float radius, MaterialPtr material) {
    const std::vector<Vector3> path = bandOverHead(lean, radius * 0.6f, -96.0f, 96.0f, 25);
    return prop(scene, parent, "Band", tube(path, std::vector<float>(path.size(), radius), 12, true),
                std::move(material), {0, 0, 0});
}

void temples(Scene& scene, Transform& parent, float innerX, MaterialPtr material) {
    for (float side : {-1.0f, 1.0f})
        prop(scene, parent, "Temple",
             tube({{(innerX + 0.002f) * side, 0.11f, 0.11f},
                   {0.1f * side, 0.109f, 0.075f},
                   {0.106f * side, 0.102f, 0.0f}},
                  {0.0035f, 0.0035f, 0.003f}, 8, true),
             material, {0, 0, 0});
}

// 1: a big ribbon bow high on one side.
void buildBow(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onHair({-0.6f, 0.76f, 0.2f}, 0.02f);
    bow(scene, root, p.at, eulerToRotation({-8.0f, 0.0f, 30.0f}), 0.07f, s);
}

// 2: a sun hat with a ribbon round the crown.
void buildSunHat(Scene& scene, Transform& root, const Swatch& s) {
    Transform& hat = group(scene, root, "SunHat", {0.0f, 0.152f, -0.014f}, {-12.0f, 0.0f, 5.0f}).transform();
    const MaterialPtr straw = twoSided(trinket(s.light));
    prop(scene, hat, "Crown",
         loft({{0.0f, 0.106f, 0.112f},
               {0.04f, 0.102f, 0.108f},
               {0.075f, 0.088f, 0.094f},
               {0.1f, 0.058f, 0.063f},
               {0.11f, 0.018f, 0.02f}},
              32, false, true),
         straw, {0, 0, 0});
    prop(scene, hat, "Brim", meshes::cylinder(0.215f, 0.008f, 48), straw, {0, 0.002f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.04f});
    prop(scene, hat, "BrimEdge", meshes::torus(0.215f, 0.0065f, 48, 8), trinket(s.fill), {0, 0.002f, 0},
         {0, 0, 0}, {1.0f, 1.0f, 1.04f});
    prop(scene, hat, "Ribbon", loft({{0.006f, 0.111f, 0.117f}, {0.036f, 0.109f, 0.115f}}, 32, false, false),
         twoSided(trinket(s.fill)), {0, 0, 0});
    bow(scene, hat, {0.1f, 0.026f, -0.045f}, facing({1.0f, 0.0f, -0.4f}), 0.032f, s);
}

// 3: a golden crown with gems.
void buildCrown(Scene& scene, Transform& root, const Swatch& s) {
    Transform& crown = group(scene, root, "Crown", {0.0f, 0.182f, -0.006f}, {-14.0f, 0.0f, 0.0f}).transform();
    const MaterialPtr gold = shiny(kGold);
    prop(scene, crown, "Band", loft({{0.0f, 0.082f, 0.087f}, {0.042f, 0.084f, 0.089f}}, 40, false, false),
         twoSided(shiny(kGold)), {0, 0, 0});
    for (float y : {0.0f, 0.042f})
        prop(scene, crown, "Rim", meshes::torus(0.084f, 0.0045f, 40, 8), gold, {0, y, 0}, {0, 0, 0},
             {1.0f, 1.0f, 1.06f});
    for (int i = 0; i < 8; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 8.0f;
        const Vector3 at{std::sin(a) * 0.083f, 0.06f, std::cos(a) * 0.088f};
        const float tall = i == 0 ? 1.35f : 1.0f;
        prop(scene, crown, "Point", meshes::cone(0.017f, 0.002f, 0.04f * tall, 12), gold,
             at + Vector3(0, (tall - 1.0f) * 0.02f, 0), {0, 0, 0});
        prop(scene, crown, "Pearl", ball(0.0075f), shiny(kWhite), at + Vector3(0, 0.04f * tall - 0.014f, 0));
    }
    const Color gems[3] = {hex(0xE8475F), hex(0x4C8EF0), hex(0x4CC38A)};
    for (int i = -2; i <= 2; ++i) {
        const float a = 0.62f * static_cast<float>(i);
        const Vector3 at{std::sin(a) * 0.088f, 0.021f, std::cos(a) * 0.093f};
        prop(scene, crown, "Gem", meshes::ellipsoid({0.011f, 0.011f, 0.006f}, 12, 8),
             shiny(gems[(i + 3) % 3]), at, {0, glm::degrees(a), 0}, Vector3(i == 0 ? 1.35f : 1.0f));
    }
    (void)s;
}

// 4: a wreath of leaves and little flowers.
void buildWreath(Scene& scene, Transform& root, const Swatch& s) {
    Transform& wreath =
        group(scene, root, "Wreath", {0.0f, 0.163f, -0.006f}, {-18.0f, 0.0f, 0.0f}).transform();
    constexpr float kRx = 0.1f, kRz = 0.107f;
    prop(scene, wreath, "Vine", meshes::torus(kRx, 0.007f, 48, 8), trinket(s.deep), {0, 0, 0}, {0, 0, 0},
         {1.0f, 1.0f, kRz / kRx});
    for (int i = 0; i < 18; ++i) {
        const float a = kPi * 2.0f * (static_cast<float>(i) + 0.5f) / 18.0f;
        const Vector3 at{std::sin(a) * kRx, 0.004f, std::cos(a) * kRz};
        leaf(scene, wreath, at, {70.0f, glm::degrees(a) + (i % 2 ? 40.0f : -40.0f), 0.0f}, 0.045f,
             i % 2 ? s.fill : s.deep);
    }
    const Color petals[3] = {kWhite, s.light, hex(0xFFC2D6)};
    for (int i = 0; i < 7; ++i) {
        const float a = glm::radians(-96.0f + 32.0f * static_cast<float>(i));
        const Vector3 out{std::sin(a), 0.45f, std::cos(a)};
        flower(scene, wreath, {std::sin(a) * (kRx + 0.006f), 0.01f, std::cos(a) * (kRz + 0.006f)},
               facing(out), i == 3 ? 0.036f : 0.028f, 5, petals[i % 3], kGold);
    }
}

// 5: round glasses with tinted lenses.
void buildRoundGlasses(Scene& scene, Transform& root, const Swatch& s) {
    Transform& glasses = group(scene, root, "Glasses", {0, 0, 0}).transform();
    const MaterialPtr frame = shiny(s.fill);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{0.037f * side, 0.107f, 0.116f};
        prop(scene, glasses, "Rim", meshes::torus(0.028f, 0.004f, 32, 8), frame, at, {90, 0, 0});
        prop(scene, glasses, "Lens", meshes::disc(0.027f, 32), lens(s.light, 0.35f), at, {90, 0, 0});
    }
    prop(scene, glasses, "Bridge",
         tube({{-0.01f, 0.109f, 0.118f}, {0.0f, 0.114f, 0.121f}, {0.01f, 0.109f, 0.118f}},
              {0.0035f, 0.0035f, 0.0035f}, 8, true),
         frame, {0, 0, 0});
    temples(scene, glasses, 0.065f, frame);
}

// 6: a soft beret worn to one side, with its little stalk.
void buildBeret(Scene& scene, Transform& root, const Swatch& s) {
    Transform& beret =
        group(scene, root, "Beret", {0.014f, 0.198f, -0.014f}, {-8.0f, 0.0f, -13.0f}).transform();
    prop(scene, beret, "Cap",
         loft({{-0.012f, 0.1f, 0.104f},
               {-0.002f, 0.121f, 0.125f},
               {0.012f, 0.121f, 0.125f},
               {0.026f, 0.1f, 0.104f},
               {0.037f, 0.062f, 0.064f},
               {0.043f, 0.02f, 0.021f}},
              40, false, true),
         twoSided(trinket(s.fill)), {0, 0, 0});
    prop(scene, beret, "Band", meshes::torus(0.1f, 0.007f, 40, 8), trinket(s.deep), {0, -0.012f, 0.0f},
         {0, 0, 0}, {1.0f, 1.0f, 1.04f});
    prop(scene, beret, "Stalk", meshes::cylinder(0.0055f, 0.018f, 10), trinket(s.deep), {0, 0.05f, 0});
}

// 7: a hairband with a star on one side.
void buildStarHairband(Scene& scene, Transform& root, const Swatch& s) {
    headBand(scene, root, 0.3f, 0.0085f, trinket(s.fill));
    const SurfacePoint p =
        onHair({std::sin(glm::radians(42.0f)), std::cos(glm::radians(42.0f)), 0.3f}, 0.016f);
    GameObject& star = prop(scene, root, "Star", puffyStar(), shiny(kGold), p.at, {0, 0, 0}, Vector3(0.075f));
    star.transform().setLocalRotation(facing(p.normal + Vector3(0, 0, 0.6f)) * eulerToRotation({0, 0, -20}));
    prop(scene, star.transform(), "Gem", ball(0.08f), shiny(s.light), {0, 0, 0.16f}, {0, 0, 0},
         {1.0f, 1.0f, 0.5f});
}

// 8: a headband with cat ears.
void buildCatEars(Scene& scene, Transform& root, const Swatch& s) {
    headBand(scene, root, 0.22f, 0.0075f, trinket(s.deep));
    for (float side : {-1.0f, 1.0f}) {
        const float a = glm::radians(36.0f * side);
        const SurfacePoint p = onHair({std::sin(a), std::cos(a), 0.22f}, 0.004f);
        GameObject& ear = group(scene, root, "Ear", p.at, upright(p.normal, {0, 0, 1}));
        prop(scene, ear.transform(), "Outer", meshes::cone(0.036f, 0.003f, 0.062f, 20), trinket(s.fill),
             {0, 0.026f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.42f});
        prop(scene, ear.transform(), "Inner", meshes::cone(0.022f, 0.002f, 0.042f, 16),
             trinket(hex(0xFFC4D2)), {0, 0.022f, 0.008f}, {0, 0, 0}, {1.0f, 1.0f, 0.3f});
    }
}

// 9: a big daisy pinned over one ear.
void buildDaisyPin(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onHair({0.86f, 0.42f, 0.3f}, 0.01f);
    const Quaternion turn = facing(p.normal + Vector3(0, 0, 0.35f));
    GameObject& pin = group(scene, root, "DaisyPin", p.at, turn);
    for (float side : {-1.0f, 1.0f})
        leaf(scene, pin.transform(), {0.03f * side, -0.026f, -0.008f}, {0, 0, 55.0f * side}, 0.06f, s.deep);
    flower(scene, pin.transform(), {0, 0, 0}, glm::identity<Quaternion>(), 0.062f, 11, s.fill, kGold);
    flower(scene, pin.transform(), {-0.03f, 0.04f, -0.006f}, eulerToRotation({0, 0, 20}), 0.04f, 8, s.light,
           kGold);
}

// 10: a silver tiara with a heart jewel.
void buildTiara(Scene& scene, Transform& root, const Swatch& s) {
    const MaterialPtr silver = shiny(kSilver);
    const std::vector<Vector3> path = bandOverHead(0.62f, 0.004f, -78.0f, 78.0f, 21);
    prop(scene, root, "Band", tube(path, std::vector<float>(path.size(), 0.0055f), 10, true), silver,
         {0, 0, 0});
    const float peaks[5] = {-34.0f, -17.0f, 0.0f, 17.0f, 34.0f};
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(peaks[i]);
        const SurfacePoint p = onHair({std::sin(a), std::cos(a), 0.62f}, 0.004f);
        const float tall = i == 2 ? 0.05f : i % 2 ? 0.026f : 0.034f;
        GameObject& peak =
            group(scene, root, "Peak", p.at, upright(p.normal + Vector3(0, 0.4f, 0), {0, 0, 1}));
        prop(scene, peak.transform(), "Spire", meshes::cone(0.01f, 0.0015f, tall, 10), silver,
             {0, tall * 0.5f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.6f});
        if (i == 2)
            prop(scene, peak.transform(), "Heart", puffyHeart(0.35f), shiny(s.fill),
                 {0, tall * 0.62f, 0.008f}, {0, 0, 0}, Vector3(0.036f));
        else
            prop(scene, peak.transform(), "Jewel", ball(0.0065f), shiny(s.fill), {0, tall + 0.004f, 0});
    }
}

// 11: heart-shaped sunglasses.
void buildHeartSunglasses(Scene& scene, Transform& root, const Swatch& s) {
    Transform& glasses = group(scene, root, "Sunglasses", {0, 0, 0}).transform();
    const MaterialPtr frame = shiny(s.fill);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at{0.039f * side, 0.104f, 0.117f};
        prop(scene, glasses, "Frame", puffyHeart(0.12f), frame, at + Vector3(0, 0, -0.003f), {0, 0, 0},
             Vector3(0.066f));
        prop(scene, glasses, "Lens", puffyHeart(0.12f), shiny(shade(s.deep, 0.55f)),
             at + Vector3(0, 0.001f, 0.002f), {0, 0, 0}, Vector3(0.052f));
    }
    prop(scene, glasses, "Bridge",
         tube({{-0.012f, 0.11f, 0.118f}, {0.0f, 0.115f, 0.121f}, {0.012f, 0.11f, 0.118f}},
              {0.004f, 0.004f, 0.004f}, 8, true),
         frame, {0, 0, 0});
    temples(scene, glasses, 0.068f, frame);
}

// 12: a straw boater with a ribbon and a little flower.
void buildBoater(Scene& scene, Transform& root, const Swatch& s) {
    Transform& hat = group(scene, root, "Boater", {0.0f, 0.19f, -0.008f}, {-10.0f, 0.0f, 7.0f}).transform();
    const MaterialPtr straw = trinket(s.fill);
    prop(scene, hat, "Crown", meshes::cylinder(0.086f, 0.052f, 40), straw, {0, 0.026f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.05f});
    prop(scene, hat, "Brim", meshes::cylinder(0.148f, 0.007f, 48), straw, {0, 0.0035f, 0}, {0, 0, 0},
         {1.0f, 1.0f, 1.05f});
    prop(scene, hat, "Ribbon", meshes::cylinder(0.0885f, 0.016f, 40), trinket(s.deep), {0, 0.015f, 0},
         {0, 0, 0}, {1.0f, 1.0f, 1.05f});
    flower(scene, hat, {0.066f, 0.016f, 0.062f}, facing({0.7f, 0.1f, 0.7f}), 0.03f, 6, hex(0xFF9DBA), kGold);
}

// ---- the chest: the space of the chest point ----

// Where the chest point stands on the body, and how far a garment stands off the skin there.
constexpr Vector3 kChestPoint{0.0f, 1.32f, 0.06f};
constexpr float kGarmentGrow = 0.014f;
constexpr float kNeckRadius = 0.044f;

// The dressed torso's ring at height y (body space).
Section bodyAt(float y) {
    static const std::vector<Section> rings = torsoSections(kGarmentGrow);
    if (y <= rings.front().y) return rings.front();
    for (std::size_t i = 1; i < rings.size(); ++i) {
        if (y > rings[i].y) continue;
        const Section& a = rings[i - 1];
        const Section& b = rings[i];
        const float t = (y - a.y) / std::max(b.y - a.y, 1e-6f);
        return {y, a.rx + (b.rx - a.rx) * t, a.rz + (b.rz - a.rz) * t, a.cx + (b.cx - a.cx) * t,
                a.cz + (b.cz - a.cz) * t};
    }
    Section top = rings.back();
    top.y = y;
    return top;
}

// A point `margin` off the dressed body at height y (body space) round from the front by theta (radians),
// in the chest point's space.
SurfacePoint onBody(float y, float theta, float margin) {
    const Section s = bodyAt(y);
    const float rx = std::max(s.rx, kNeckRadius) + margin;
    const float rz = std::max(s.rz, kNeckRadius) + margin;
    const Vector3 at{s.cx + rx * std::sin(theta), y, s.cz + rz * std::cos(theta)};
    const Vector3 normal = glm::normalize(Vector3(std::sin(theta) / rx, 0.0f, std::cos(theta) / rz));
    return {at - kChestPoint, normal};
}

// A loop round the neck: high at the back, dropping by `drop` towards the front (sharper drop, narrower
// dip), lying `margin` off the body. Closed: the last point is the first.
std::vector<Vector3> neckLoop(float topY, float drop, float sharpness, float margin, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i <= count; ++i) {
        const float theta = kPi * (2.0f * static_cast<float>(i) / static_cast<float>(count) - 1.0f);
        const float dip = std::pow((1.0f + std::cos(theta)) * 0.5f, sharpness);
        points.push_back(onBody(topY - drop * dip, theta, margin).at);
    }
    return points;
}

// A closed round cord along a loop whose rings keep their start on the same side (no twist where the loop
// runs front to back).
MeshPtr cord(const std::vector<Vector3>& loop, float radius, int segments = 10) {
    auto mesh = std::make_shared<Mesh>("Cord");
    const std::size_t n = loop.size() - 1;  // the last point repeats the first
    const auto stride = static_cast<std::uint32_t>(segments);
    for (std::size_t j = 0; j < n; ++j) {
        const Vector3 dir = glm::normalize(loop[(j + 1) % n] - loop[(j + n - 1) % n]);
        const Vector3 side = glm::normalize(glm::cross(dir, Vector3(0, 1, 0)));
        const Vector3 lift = glm::cross(side, dir);
        for (int i = 0; i < segments; ++i) {
            const float a = kPi * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
            mesh->positions.push_back(loop[j] + (side * std::cos(a) + lift * std::sin(a)) * radius);
            mesh->uvs.push_back({static_cast<float>(i) / static_cast<float>(segments),
                                 static_cast<float>(j) / static_cast<float>(n)});
        }
    }
    for (std::uint32_t j = 0; j < n; ++j) {
        const std::uint32_t k = (j + 1) % static_cast<std::uint32_t>(n);
        for (std::uint32_t i = 0; i < stride; ++i) {
            const std::uint32_t i1 = (i + 1) % stride;
            mesh->indices.insert(mesh->indices.end(), {j * stride + i, k * stride + i, j * stride + i1,
                                                       j * stride + i1, k * stride + i, k * stride + i1});
        }
    }
    orientOutward(*mesh, [&loop, n](Vector3 p) {
        std::size_t best = 0;
        for (std::size_t j = 1; j < n; ++j)
            if (glm::length(loop[j] - p) < glm::length(loop[best] - p)) best = j;
        return loop[best];
    });
    return mesh;
}

// Points spaced evenly along a closed loop, starting at the back.
std::vector<Vector3> spaced(const std::vector<Vector3>& loop, int count) {
    std::vector<float> along(loop.size(), 0.0f);
    for (std::size_t i = 1; i < loop.size(); ++i)
        along[i] = along[i - 1] + glm::length(loop[i] - loop[i - 1]);
    std::vector<Vector3> points;
    std::size_t j = 1;
    for (int k = 0; k < count; ++k) {
        const float at = along.back() * static_cast<float>(k) / static_cast<float>(count);
        while (j + 1 < loop.size() && along[j] < at) ++j;
        const float t = (at - along[j - 1]) / std::max(along[j] - along[j - 1], 1e-6f);
        points.push_back(loop[j - 1] + (loop[j] - loop[j - 1]) * t);
    }
    return points;
}

// The lowest point of a loop: where a pendant hangs.
Vector3 lowest(const std::vector<Vector3>& loop) {
    return *std::min_element(loop.begin(), loop.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
}

// The chest leans back as it rises: things lying on it turn up a little.
constexpr float kChestSlope = -14.0f;

// 1001: a necklace of round beads with golden spacers.
void buildBeadNecklace(Scene& scene, Transform& root, const Swatch& s) {
    const std::vector<Vector3> loop = neckLoop(1.372f, 0.09f, 3.0f, 0.012f, 96);
    const std::vector<Vector3> beads = spaced(loop, 52);
    const MaterialPtr fill = shiny(s.fill), light = shiny(s.light), gold = shiny(kGold);
    for (std::size_t i = 0; i < beads.size(); ++i) {
        const bool front = i == beads.size() / 2;
        if (i % 2)
            prop(scene, root, "Spacer", ball(0.0055f), gold, beads[i]);
        else
            prop(scene, root, "Bead", ball(front ? 0.016f : 0.0105f), (i / 2) % 2 ? light : fill,
                 beads[i] + (front ? Vector3(0, -0.004f, 0.004f) : Vector3(0)));
    }
}

// 1002: a fine golden chain with a heart pendant.
void buildHeartPendant(Scene& scene, Transform& root, const Swatch& s) {
    const std::vector<Vector3> loop = neckLoop(1.374f, 0.07f, 3.0f, 0.006f, 96);
    prop(scene, root, "Chain", cord(loop, 0.0026f, 8), wire(kGold), {0, 0, 0});
    const Vector3 low = lowest(loop);
    prop(scene, root, "Bail", meshes::torus(0.006f, 0.002f, 16, 6), wire(kGold),
         low + Vector3(0, -0.004f, 0.002f), {0, 90, 0});
    const SurfacePoint rest = onBody(low.y + kChestPoint.y - 0.03f, 0.0f, 0.012f);
    prop(scene, root, "Heart", puffyHeart(0.32f), shiny(s.fill), rest.at, {kChestSlope, 0, 0},
         Vector3(0.046f));
    prop(scene, root, "Shine", ball(0.004f), shiny(kWhite), rest.at + Vector3(-0.008f, 0.008f, 0.009f));
}

// 1003: a bow tie at the collar.
void buildBowTie(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint collar = onBody(1.35f, 0.0f, 0.012f);
    Transform& tie = group(scene, root, "BowTie", collar.at, {-22.0f, 0.0f, 0.0f}).transform();
    for (float side : {-1.0f, 1.0f})
        prop(scene, tie, "Wing", meshes::cone(0.0f, 0.03f, 0.046f, 24), trinket(s.fill),
             {0.022f * side, 0, 0}, {0, 0, -90.0f * side}, {1.0f, 1.0f, 0.42f});
    prop(scene, tie, "Knot", meshes::roundedBox({0.017f, 0.02f, 0.014f}, 0.005f), trinket(s.deep),
         {0, 0, 0.003f});
}

// 1004: a flower brooch on one side of the chest.
void buildFlowerBrooch(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onBody(1.255f, -0.5f, 0.006f);
    GameObject& brooch = group(scene, root, "Brooch", p.at, facing(p.normal + Vector3(0, 0.25f, 0)));
    for (float side : {-1.0f, 1.0f})
        leaf(scene, brooch.transform(), {0.022f * side, -0.022f, -0.004f}, {0, 0, 50.0f * side}, 0.046f,
             s.deep);
    flower(scene, brooch.transform(), {0, 0, 0}, glm::identity<Quaternion>(), 0.066f, 6, s.fill, kGold);
    prop(scene, brooch.transform(), "Dew", ball(0.004f), shiny(kWhite), {0.01f, 0.011f, 0.013f});
}

// 1005: a soft neckerchief knotted at the front, its ends hanging.
void buildNeckerchief(Scene& scene, Transform& root, const Swatch& s) {
    const std::vector<Vector3> loop = neckLoop(1.392f, 0.035f, 2.0f, 0.012f, 72);
    const MaterialPtr cloth = trinket(s.fill);
    prop(scene, root, "Roll", cord(loop, 0.014f, 12), cloth, {0, 0, 0});
    const SurfacePoint knot = onBody(1.35f, 0.45f, 0.03f);
    prop(scene, root, "Knot", meshes::ellipsoid({0.02f, 0.018f, 0.016f}, 16, 10), trinket(s.light), knot.at);
    for (float side : {-1.0f, 1.0f}) {
        const SurfacePoint end = onBody(1.31f, 0.45f + 0.2f * side, 0.016f);
        prop(scene, root, "End", meshes::ellipsoid({0.019f, 0.042f, 0.007f}, 16, 10), cloth,
             (knot.at + end.at) * 0.5f + Vector3(0, -0.012f, 0.002f),
             {kChestSlope, glm::degrees(0.45f), 18.0f * side});
    }
}

// 1006: a ribbon choker with a star charm.
void buildStarChoker(Scene& scene, Transform& root, const Swatch& s) {
    std::vector<Vector3> loop;
    for (int i = 0; i <= 48; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 48.0f;
        loop.push_back(Vector3(std::sin(a) * 0.05f, 1.40f, 0.003f + std::cos(a) * 0.05f) - kChestPoint);
    }
    prop(scene, root, "Ribbon", cord(loop, 0.0062f, 10), trinket(s.deep), {0, 0, 0});
    const Vector3 front = Vector3(0.0f, 1.40f, 0.059f) - kChestPoint;
    prop(scene, root, "Ring", meshes::torus(0.0055f, 0.0018f, 16, 6), wire(kGold),
         front + Vector3(0, -0.008f, 0), {0, 90, 0});
    prop(scene, root, "Star", puffyStar(0.16f), shiny(s.fill), front + Vector3(0, -0.038f, 0.004f),
         {-8.0f, 0, 0}, Vector3(0.058f));
    prop(scene, root, "Spark", ball(0.0055f), shiny(kGold), front + Vector3(0, -0.038f, 0.014f));
}

struct Accessory {
    int number;
    void (*build)(Scene&, Transform&, const Swatch&);
};

constexpr Accessory kAccessories[] = {
    {1, buildBow},
    {2, buildSunHat},
    {3, buildCrown},
    {4, buildWreath},
    {5, buildRoundGlasses},
    {6, buildBeret},
    {7, buildStarHairband},
    {8, buildCatEars},
    {9, buildDaisyPin},
    {10, buildTiara},
    {11, buildHeartSunglasses},
    {12, buildBoater},
    {1001, buildBeadNecklace},
    {1002, buildHeartPendant},
    {1003, buildBowTie},
    {1004, buildFlowerBrooch},
    {1005, buildNeckerchief},
    {1006, buildStarChoker},
};

}  // namespace

void registerAccessoryContent(ContentRegistry& registry) {
    for (const Accessory& accessory : kAccessories) {
        const std::string name = "Makeup_" + std::to_string(accessory.number);
        registry.addTemplate(name, [name, accessory](Resources&, Scene& scene) -> GameObject& {
            GameObject& root = scene.createObject(name);
            // The same colours as the accessory's picture in the choice row.
            accessory.build(scene, root.transform(), paletteSwatch(accessory.number));
            return root;
        });
    }
}

}  // namespace atelier::content
