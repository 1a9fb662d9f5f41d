#include "content/ModelBody.h"

#include <algorithm>

#include "platform/render/mesh_builders.h"

namespace atelier::content {

namespace {

// Hips, a narrow waist, the bust, square shoulders sloping into the neck, and the neck itself, which runs
// on into the skull so that body and head meet without a seam.
const std::vector<Section>& torso() {
    static const std::vector<Section> sections = {
        {0.80f, 0.118f, 0.09f, 0, -0.004f},  {0.84f, 0.148f, 0.106f, 0, -0.008f},
        {0.89f, 0.162f, 0.113f, 0, -0.008f}, {0.95f, 0.155f, 0.104f, 0, -0.004f},
        {1.00f, 0.134f, 0.091f, 0, 0},        {1.055f, 0.106f, 0.077f, 0, 0.002f},
        {1.11f, 0.114f, 0.081f, 0, 0.006f},   {1.17f, 0.132f, 0.097f, 0, 0.016f},
        {1.22f, 0.142f, 0.104f, 0, 0.02f},    {1.26f, 0.146f, 0.092f, 0, 0.01f},
        {1.30f, 0.158f, 0.083f, 0, 0},        {1.33f, 0.15f, 0.074f, 0, -0.002f},
        {1.355f, 0.106f, 0.062f, 0, -0.004f}, {1.375f, 0.06f, 0.052f, 0, -0.004f},
        {1.40f, 0.046f, 0.044f, 0, -0.002f},  {1.45f, 0.042f, 0.041f, 0, 0.002f},
        {1.53f, 0.04f, 0.04f, 0, 0.006f},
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

// The limb with rings between its points, the radius easing from one point to the next, so that
// muscles swell and joints narrow softly instead of in straight cones.
Limb smoothLimb(const Limb& limb, int steps = 4) {
    Limb out;
    for (std::size_t i = 0; i + 1 < limb.points.size(); ++i)
        for (int k = 0; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float eased = t * t * (3.0f - 2.0f * t);
            out.points.push_back(limb.points[i] + (limb.points[i + 1] - limb.points[i]) * t);
            out.radii.push_back(limb.radii[i] + (limb.radii[i + 1] - limb.radii[i]) * eased);
        }
    out.points.push_back(limb.points.back());
    out.radii.push_back(limb.radii.back());
    return out;
}

// A simple hand hanging from the wrist, palm towards the body: a flat palm, four short fingers held
// together and curled in a little, and a thumb in front.
std::shared_ptr<Mesh> handMesh(char side) {
    const float x = side == 'L' ? -1.0f : 1.0f;
    auto hand = meshes::ellipsoid({0.017f, 0.033f, 0.03f}, 16, 10);
    transformMesh(*hand, placement({0.228f * x, 0.812f, 0.022f}, {0, 0, 4.0f * x}));
    for (int i = 0; i < 4; ++i) {
        const float z = 0.038f - 0.0115f * static_cast<float>(i);
        const float length = i == 0 || i == 3 ? 0.03f : 0.037f;
        const Vector3 root{0.229f * x, 0.792f, z};
        hand->append(*tube({root, root + Vector3(-0.004f * x, -length * 0.6f, 0.0f),
                            root + Vector3(-0.011f * x, -length, -0.002f)},
                           {0.0062f, 0.0058f, 0.005f}, 8, true));
    }
    hand->append(
        *tube({{0.222f * x, 0.826f, 0.04f}, {0.217f * x, 0.806f, 0.054f}, {0.214f * x, 0.791f, 0.056f}},
              {0.0075f, 0.0066f, 0.0056f}, 8, true));
    return hand;
}

std::shared_ptr<Mesh> footMesh(char side) {
    const float x = side == 'L' ? -1.0f : 1.0f;
    auto foot = meshes::ellipsoid({0.034f, 0.028f, 0.078f}, 14, 10);
    transformMesh(*foot, translation({0.1f * x, 0.033f, 0.035f}));
    return foot;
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
    // Shoulder, upper arm, elbow, the swell of the forearm, wrist.
    const float x = side == 'L' ? -1.0f : 1.0f;
    return {{{0.152f * x, 1.312f, 0},
             {0.18f * x, 1.19f, -0.006f},
             {0.205f * x, 1.07f, -0.01f},
             {0.215f * x, 0.965f, 0.004f},
             {0.225f * x, 0.852f, 0.02f}},
            {0.045f, 0.04f, 0.03f, 0.032f, 0.022f}};
}

Limb legPath(char side) {
    // Hip, thigh, knee, calf, ankle.
    const float x = side == 'L' ? -1.0f : 1.0f;
    return {{{0.083f * x, 0.86f, 0},
             {0.09f * x, 0.675f, 0.002f},
             {0.095f * x, 0.49f, 0.004f},
             {0.097f * x, 0.34f, -0.01f},
             {0.1f * x, 0.072f, -0.006f}},
            {0.08f, 0.064f, 0.043f, 0.047f, 0.027f}};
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
    std::vector<std::string> trunkBones = torsoBones();
    trunkBones.push_back(kBoneHead);  // the top of the neck turns with the head
    parts.push_back({loft(torsoSections(), 32, true, true), trunkBones});
    for (char side : {'L', 'R'}) {
        parts.push_back({shoulderCap(side), armBones(side)});
        parts.push_back({limbMesh(smoothLimb(armPath(side))), armBones(side)});
        parts.push_back({handMesh(side), armBones(side)});
        parts.push_back({limbMesh(smoothLimb(legPath(side)), 16), legBones(side)});
        parts.push_back({footMesh(side), legBones(side)});
    }
    return parts;
}

std::shared_ptr<Mesh> shoulderCap(char side, float grow) {
    const float x = side == 'L' ? -1.0f : 1.0f;
    auto cap = meshes::ellipsoid({0.05f + grow, 0.046f + grow, 0.052f + grow}, 18, 12);
    transformMesh(*cap, placement({0.148f * x, 1.305f, -0.002f}, {0, 0, -16.0f * x}));
    return cap;
}

}  // namespace atelier::content
