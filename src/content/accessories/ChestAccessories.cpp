#include "content/accessories/ChestAccessories.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/AccessoryCatalogue.h"
#include "content/ContentProps.h"
#include "content/ContentShapes.h"
#include "content/ModelBody.h"
#include "content/accessories/AccessoryParts.h"
#include "platform/render/mesh_builders.h"

namespace atelier::content::accessory {

namespace {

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

}  // namespace

// A necklace of round beads with golden spacers.
void buildBeadNecklace(Scene& scene, Transform& root, const Swatch& s) {
    const std::vector<Vector3> loop = neckLoop(1.372f, 0.09f, 3.0f, 0.012f, 96);
    const std::vector<Vector3> beads = spaced(loop, 52);
    const MaterialPtr fill = shiny(s.fill), light = shiny(s.light), gold = shiny(kAccessoryGold);
    for (std::size_t i = 0; i < beads.size(); ++i) {
        const bool front = i == beads.size() / 2;
        if (i % 2)
            prop(scene, root, "Spacer", ball(0.0055f), gold, beads[i]);
        else
            prop(scene, root, "Bead", ball(front ? 0.016f : 0.0105f), (i / 2) % 2 ? light : fill,
                 beads[i] + (front ? Vector3(0, -0.004f, 0.004f) : Vector3(0)));
    }
}

// A fine golden chain with a heart pendant.
void buildHeartPendant(Scene& scene, Transform& root, const Swatch& s) {
    const std::vector<Vector3> loop = neckLoop(1.374f, 0.07f, 3.0f, 0.006f, 96);
    prop(scene, root, "Chain", cord(loop, 0.0026f, 8), wire(kAccessoryGold), {0, 0, 0});
    const Vector3 low = lowest(loop);
    prop(scene, root, "Bail", meshes::torus(0.006f, 0.002f, 16, 6), wire(kAccessoryGold),
         low + Vector3(0, -0.004f, 0.002f), {0, 90, 0});
    const SurfacePoint rest = onBody(low.y + kChestPoint.y - 0.03f, 0.0f, 0.012f);
    prop(scene, root, "Heart", puffyHeart(0.32f), shiny(s.fill), rest.at, {kChestSlope, 0, 0},
         Vector3(0.046f));
    prop(scene, root, "Shine", ball(0.004f), shiny(kAccessoryPearl),
         rest.at + Vector3(-0.008f, 0.008f, 0.009f));
}

// A bow tie at the collar.
void buildBowTie(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint collar = onBody(1.35f, 0.0f, 0.012f);
    Transform& tie = group(scene, root, "BowTie", collar.at, {-22.0f, 0.0f, 0.0f}).transform();
    for (float side : {-1.0f, 1.0f})
        prop(scene, tie, "Wing", meshes::cone(0.0f, 0.03f, 0.046f, 24), trinket(s.fill),
             {0.022f * side, 0, 0}, {0, 0, -90.0f * side}, {1.0f, 1.0f, 0.42f});
    prop(scene, tie, "Knot", meshes::roundedBox({0.017f, 0.02f, 0.014f}, 0.005f), trinket(s.deep),
         {0, 0, 0.003f});
}

// A flower brooch on one side of the chest.
void buildFlowerBrooch(Scene& scene, Transform& root, const Swatch& s) {
    const SurfacePoint p = onBody(1.255f, -0.5f, 0.006f);
    GameObject& brooch = group(scene, root, "Brooch", p.at, facing(p.normal + Vector3(0, 0.25f, 0)));
    for (float side : {-1.0f, 1.0f})
        leaf(scene, brooch.transform(), {0.022f * side, -0.022f, -0.004f}, {0, 0, 50.0f * side}, 0.046f,
             s.deep);
    flower(scene, brooch.transform(), {0, 0, 0}, glm::identity<Quaternion>(), 0.066f, 6, s.fill,
           kAccessoryGold);
    prop(scene, brooch.transform(), "Dew", ball(0.004f), shiny(kAccessoryPearl), {0.01f, 0.011f, 0.013f});
}

// A soft neckerchief knotted at the front, its ends hanging.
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

// A ribbon choker with a star charm.
void buildStarChoker(Scene& scene, Transform& root, const Swatch& s) {
    // Snug round the bare neck: the cord lies just off the skin.
    constexpr float kY = 1.40f, kCord = 0.0062f;
    const Section neck = torsoSections(kCord + 0.003f, kY, kY).front();
    std::vector<Vector3> loop;
    for (int i = 0; i <= 48; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 48.0f;
        loop.push_back(Vector3(std::sin(a) * neck.rx, kY, neck.cz + std::cos(a) * neck.rz) - kChestPoint);
    }
    prop(scene, root, "Ribbon", cord(loop, kCord, 10), trinket(s.deep), {0, 0, 0});
    const Vector3 front = Vector3(0.0f, kY, neck.cz + neck.rz + kCord * 0.6f) - kChestPoint;
    prop(scene, root, "Ring", meshes::torus(0.0055f, 0.0018f, 16, 6), wire(kAccessoryGold),
         front + Vector3(0, -0.008f, 0), {0, 90, 0});
    // The star hangs on the base of the neck, where the shoulders begin to slope out.
    const Section base = torsoSections(0.0f, kY - 0.038f, kY - 0.038f).front();
    const Vector3 star = Vector3(0.0f, kY - 0.038f, base.cz + base.rz + 0.011f) - kChestPoint;
    prop(scene, root, "Star", puffyStar(0.16f), shiny(s.fill), star, {-14.0f, 0, 0}, Vector3(0.058f));
    prop(scene, root, "Spark", ball(0.0055f), shiny(kAccessoryGold), star + Vector3(0, 0, 0.01f));
}

}  // namespace atelier::content::accessory
