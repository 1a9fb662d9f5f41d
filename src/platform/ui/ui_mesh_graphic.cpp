#include "platform/ui/ui_mesh_graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

namespace atelier {
namespace {

struct MeshFace {
    std::array<glm::vec2, 3> corners;
    float depth = 0.0f;
    Color color;
};

}  // namespace

void UIMeshGraphic::draw(const GraphicContext& context, const RectTransform&) const {
    if (!mesh || !context.list || mesh->positions.empty()) return;
    const std::vector<Vector3>& positions = mesh->positions;
    std::vector<glm::vec3> onCanvas(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        onCanvas[i] = glm::vec3(context.toCanvas * glm::vec4(positions[i], 1.0f));

    // The canvas looks along +z: the light comes from the upper left, in front of the screen.
    const glm::vec3 toLight = glm::normalize(glm::vec3(-0.45f, 0.6f, -0.65f));
    const bool coloured = mesh->colors.size() == positions.size();
    std::vector<MeshFace> faces;
    faces.reserve(mesh->indices.size() / 3);
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const std::uint32_t ia = mesh->indices[t], ib = mesh->indices[t + 1], ic = mesh->indices[t + 2];
        if (ia >= onCanvas.size() || ib >= onCanvas.size() || ic >= onCanvas.size()) continue;
        const glm::vec3 a = onCanvas[ia], b = onCanvas[ib], c = onCanvas[ic];
        // Seen edge-on, a triangle covers nothing.
        const glm::vec2 ab = glm::vec2(b - a), ac = glm::vec2(c - a);
        if (std::abs(ab.x * ac.y - ab.y * ac.x) < 0.01f) continue;
        glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        if (!(length > 0.0f)) continue;
        normal /= length;
        // Whichever way the triangle winds, it is lit on the side the viewer sees.
        if (normal.z > 0.0f) normal = -normal;
        const float lit = ambient + (1.0f - ambient) * std::max(0.0f, glm::dot(normal, toLight));
        glm::vec4 base(1.0f);
        if (coloured) base = (mesh->colors[ia] + mesh->colors[ib] + mesh->colors[ic]) / 3.0f;
        MeshFace face;
        face.corners = {glm::vec2(a), glm::vec2(b), glm::vec2(c)};
        face.depth = (a.z + b.z + c.z) / 3.0f;
        face.color = {base.x * lit * color.r * context.tint.r, base.y * lit * color.g * context.tint.g,
                      base.z * lit * color.b * context.tint.b, base.w * color.a * context.tint.a * context.alpha};
        if (face.color.a > 0.0f) faces.push_back(face);
    }
    std::stable_sort(faces.begin(), faces.end(), [](const MeshFace& x, const MeshFace& y) { return x.depth > y.depth; });
    for (const MeshFace& face : faces) {
        DrawQuad quad;
        quad.corners = {face.corners[0], face.corners[1], face.corners[2], face.corners[2]};
        quad.color = face.color;
        quad.clip = context.clip;
        context.list->add(quad, nullptr);
    }
}

}  // namespace atelier
