#include "content/ModelBody.h"

#include <algorithm>

#include "platform/render/mesh_builders.h"

namespace atelier::content {

namespace {

const std::vector<Section>& torso() {
    static const std::vector<Section> sections = {
        {0.80f, 0.125f, 0.095f, 0, 0},    {0.85f, 0.158f, 0.112f, 0, -0.004f},
        {0.92f, 0.162f, 0.11f, 0, 0},     {1.00f, 0.14f, 0.094f, 0, 0},
        {1.06f, 0.117f, 0.082f, 0, 0},    {1.12f, 0.124f, 0.086f, 0, 0.004f},
        {1.19f, 0.138f, 0.1f, 0, 0.012f}, {1.25f, 0.144f, 0.097f, 0, 0.01f},
        {1.30f, 0.15f, 0.084f, 0, 0},     {1.34f, 0.122f, 0.07f, 0, 0},
        {1.37f, 0.05f, 0.045f, 0, 0},
    };
    return sections;
}

Section lerpSection(const Section& a, const Section& b, float y) {
    const float t = (y - a.y) / std::max(b.y - a.y, 1e-6f);
    return {y, a.rx + (b.rx - a.rx) * t, a.rz + (b.rz - a.rz) * t, a.cx + (b.cx - a.cx) * t,
            a.cz + (b.cz - a.cz) * t};
}

std::shared_ptr<Mesh> limbMesh(const Limb& limb, int segments = 14) {
    return tube(limb.points, limb.radii, segments, true);
}

}  // namespace

std::vector<Section> torsoSections(float grow, float fromY, float toY) {
    const auto& all = torso();
    std::vector<Section> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Section& s = all[i];
        if (i > 0 && all[i - 1].y < fromY && s.y > fromY) out.push_back(lerpSection(all[i - 1], s, fromY));
        if (s.y >= fromY && s.y <= toY) out.push_back(s);
        if (i > 0 && all[i - 1].y < toY && s.y > toY) out.push_back(lerpSection(all[i - 1], s, toY));
    }
    for (Section& s : out) {
        s.rx += grow;
        s.rz += grow;
    }
    return out;
}

Limb armPath(char side) {
    const float x = side == 'L' ? -1.0f : 1.0f;
    return {{{0.15f * x, 1.315f, 0}, {0.205f * x, 1.07f, -0.01f}, {0.225f * x, 0.85f, 0.02f}},
            {0.043f, 0.033f, 0.026f}};
}

Limb legPath(char side) {
    const float x = side == 'L' ? -1.0f : 1.0f;
    return {{{0.083f * x, 0.86f, 0}, {0.095f * x, 0.49f, 0}, {0.1f * x, 0.1f, -0.01f}},
            {0.076f, 0.048f, 0.034f}};
}

Limb limbPart(const Limb& limb, float t0, float t1, float grow) {
    // t runs over the points evenly (0 first point, 1 last).
    const float segments = static_cast<float>(limb.points.size() - 1);
    auto at = [&](float t) {
        const float f = std::clamp(t, 0.0f, 1.0f) * segments;
        const auto i = std::min(static_cast<std::size_t>(f), limb.points.size() - 2);
        const float local = f - static_cast<float>(i);
        return std::make_pair(limb.points[i] + (limb.points[i + 1] - limb.points[i]) * local,
                              limb.radii[i] + (limb.radii[i + 1] - limb.radii[i]) * local);
    };
    Limb part;
    auto add = [&](float t) {
        auto [p, r] = at(t);
        part.points.push_back(p);
        part.radii.push_back(r + grow);
    };
    add(t0);
    for (std::size_t i = 1; i + 1 < limb.points.size(); ++i) {
        const float t = static_cast<float>(i) / segments;
        if (t > t0 + 1e-4f && t < t1 - 1e-4f) add(t);
    }
    add(t1);
    return part;
}

std::vector<SkinPart> bodyParts() {
    std::vector<SkinPart> parts;
    parts.push_back({loft(torsoSections(), 28, true, true), torsoBones()});
    parts.push_back({tube({{0, 1.32f, 0.0f}, {0, 1.47f, 0.005f}}, {0.043f, 0.04f}, 14, false),
                     {kBoneSpine2, kBoneNeck, kBoneHead}});
    for (char side : {'L', 'R'}) {
        const float x = side == 'L' ? -1.0f : 1.0f;
        parts.push_back({limbMesh(armPath(side)), armBones(side)});
        auto hand = meshes::ellipsoid({0.022f, 0.046f, 0.032f}, 14, 10);
        transformMesh(*hand, translation({0.229f * x, 0.8f, 0.024f}));
        parts.push_back({hand, armBones(side)});
        parts.push_back({limbMesh(legPath(side), 16), legBones(side)});
        auto foot = meshes::ellipsoid({0.036f, 0.03f, 0.08f}, 14, 10);
        transformMesh(*foot, translation({0.1f * x, 0.035f, 0.035f}));
        parts.push_back({foot, legBones(side)});
    }
    return parts;
}

}  // namespace atelier::content
