/*
 * Supplies the materials, rotations and small shapes from which accessories are put together. The
 * material functions start from one common look and change a few settings of it. Larger ornaments
 * are modelled around their own origin at roughly unit size, facing +z, under a root made by
 * group, whose uniform scale brings them to the wanted size. Callers can get that root's rotation
 * from upright or facing, depending on which axis must be exact.
 */
#include "content/accessories/AccessoryParts.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/ContentArt.h"
#include "content/ContentProps.h"
#include "content/ContentShapes.h"
#include "platform/render/mesh_builders.h"

namespace atelier::content::accessory {

namespace {

ToonLook trinketLook(Color color) {
    ToonLook look = propLook();
    // The shadow keeps 35% of the piece's own colour and takes the rest from one mauve, which ties
    // differently coloured trinkets together.
    look.shade = Color::lerp(hex(0xA996CF), color, 0.35f);
    look.rim = 0.25f;
    look.outline = 1.0f;
    look.outlineColor = shade(color, 0.45f);
    return look;
}

// Builds a double pyramid: the outline lies around the origin in the z = 0 plane and its edges are
// joined to a peak at +depth and another at -depth, so the full thickness is twice depth. The last
// point connects back to the first. Ten points give 20 triangles with 60 corners.
MeshPtr faceted(const std::vector<Vector3>& outline, float depth) {
    auto mesh = std::make_shared<Mesh>("Star");
    const std::size_t n = outline.size();
    for (float face : {1.0f, -1.0f}) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto first = static_cast<std::uint32_t>(mesh->positions.size());
            mesh->positions.insert(mesh->positions.end(),
                                   {Vector3(0, 0, depth * face), outline[k], outline[(k + 1) % n]});
            mesh->uvs.insert(mesh->uvs.end(), {Vector2(0.5f), Vector2(0.5f), Vector2(0.5f)});
            // Both faces are wound in the same order here, which is wrong for one of them until
            // orientOutward has run.
            mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2});
        }
    }
    // Every facet faces away from the middle; unshared corners keep the facets flat.
    orientOutward(*mesh, [](Vector3) { return Vector3(0); });
    return mesh;
}

}  // namespace

MaterialPtr trinket(Color color) {
    return toon(color, trinketLook(color));
}

MaterialPtr shiny(Color color) {
    ToonLook look = trinketLook(color);
    look.gloss = 0.6f;
    look.rim = 0.45f;
    look.rampThreshold = 0.35f;
    return toon(color, look);
}

MaterialPtr wire(Color color) {
    ToonLook look = trinketLook(color);
    look.gloss = 0.6f;
    look.outline = 0.0f;
    return toon(color, look);
}

// Changes the material it is given and returns that same one, so everything sharing it becomes
// two-sided as well.
MaterialPtr twoSided(MaterialPtr material) {
    material->setInt("_Cull", 0);
    return material;
}

// The alpha argument replaces the colour's own. Depth writing is off, so the lens does not block
// what is drawn behind it later.
MaterialPtr lens(Color color, float alpha) {
    auto material = unlit(Color{color.r, color.g, color.b, alpha});
    material->setInt("_SrcBlend", 5);
    material->setInt("_DstBlend", 10);
    material->setInt("_ZWrite", 0);
    material->enableKeyword("_ALPHABLEND_ON");
    material->setRenderQueue(3000);
    return material;
}

// Keeps up exactly and treats forward as a hint, dropping the part of it that runs along up: up
// (0, 1, 0) with forward (0, 1, 1) gives front (0, 0, 1).
Quaternion upright(Vector3 up, Vector3 forward) {
    up = glm::normalize(up);
    Vector3 right = glm::cross(up, forward);
    // Parallel vectors have no usable cross product, so z stands in for forward: with both along
    // y, right becomes x and front z.
    if (glm::length(right) < 1e-5f) right = glm::cross(up, Vector3(0, 0, 1));
    right = glm::normalize(right);
    const Vector3 front = glm::cross(right, up);
    return glm::quat_cast(glm::mat3(right, up, front));
}

// The counterpart of upright: forward is exact and up is the hint. The cross products are ordered
// to keep the axes right-handed, as quat_cast needs a pure rotation.
Quaternion facing(Vector3 forward, Vector3 up) {
    forward = glm::normalize(forward);
    Vector3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-5f) right = glm::cross(Vector3(0, 0, 1), forward);
    right = glm::normalize(right);
    const Vector3 top = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, top, forward));
}

GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Quaternion turn,
                  float scale) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalRotation(turn);
    object.transform().setLocalScale(Vector3(scale));
    return object;
}

GameObject& group(Scene& scene, Transform& parent, std::string name, Vector3 at, Vector3 euler) {
    return group(scene, parent, std::move(name), at, eulerToRotation(euler));
}

MeshPtr ball(float radius) {
    return meshes::sphere(radius, 16, 10);
}

MeshPtr puffyHeart(float depth) {
    auto heart = std::make_shared<Mesh>("Heart");
    // The lobes are mirror images whose lower ends lean inwards and cross to form the point.
    // Appending both to one mesh lets the heart be a single object with one material.
    for (float side : {-1.0f, 1.0f})
        heart->append(*meshes::ellipsoid({0.3f, 0.55f, depth}, 20, 12),
                      placement({0.2f * side, 0.06f, 0.0f}, {0, 0, -30.0f * side}));
    return heart;
}

MeshPtr puffyStar(float depth) {
    std::vector<Vector3> outline;
    for (int k = 0; k < 10; ++k) {
        const float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
        // Even corners are tips and odd ones notches, 36 degrees apart from the top: k = 0 gives
        // (0, 0.5), k = 1 about (-0.13, 0.18).
        const float r = k % 2 ? 0.22f : 0.5f;
        outline.push_back({std::cos(a) * r, std::sin(a) * r, 0.0f});
    }
    return faceted(outline, depth);
}

GameObject& bow(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, const Swatch& s) {
    GameObject& root = group(scene, parent, "Bow", at, turn, size);
    Transform& t = root.transform();
    const MaterialPtr ribbon = trinket(s.fill);
    // Side multiplies the x positions and the tilt alike; changing only one would break the
    // symmetry. Loops and tails share the ribbon material, so recolouring it affects all four.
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

GameObject& flower(Scene& scene, Transform& parent, Vector3 at, Quaternion turn, float size, int petals,
                   Color petal, Color centre) {
    GameObject& root = group(scene, parent, "Flower", at, turn, size);
    const MaterialPtr petalMaterial = trinket(petal);
    for (int i = 0; i < petals; ++i) {
        // The petal's long axis is y, so it is turned by degrees but placed at 90 + degrees, which
        // makes it point outwards. With five petals, i = 1 is turned 72 and sits at 162 degrees.
        // With zero petals the loop is skipped and only the centre is made.
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(petals);
        const float a = glm::radians(90.0f + degrees);
        prop(scene, root.transform(), "Petal", meshes::ellipsoid({0.2f, 0.36f, 0.1f}, 14, 8), petalMaterial,
             {std::cos(a) * 0.34f, std::sin(a) * 0.34f, 0.0f}, {0, 0, degrees});
    }
    prop(scene, root.transform(), "Centre", meshes::ellipsoid({0.24f, 0.24f, 0.16f}, 14, 9), shiny(centre),
         {0, 0, 0.08f});
    return root;
}

// A single part needs no group, so the returned object carries the position, turn and scale
// itself; at is the middle of the leaf, not its stem end.
GameObject& leaf(Scene& scene, Transform& parent, Vector3 at, Vector3 euler, float size, Color color) {
    return prop(scene, parent, "Leaf", meshes::ellipsoid({0.16f, 0.4f, 0.06f}, 12, 8), trinket(color), at,
                euler, Vector3(size));
}

}  // namespace atelier::content::accessory
