#include "platform/ui/ui_mesh_graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_mesh_shading.h"

namespace atelier {
namespace {

// The canvas is seen along +z: the viewer stands on the -z side.
constexpr Vector3 kTowardViewer{0.0f, 0.0f, -1.0f};
// Without a sun in the scene, the stage shader's own light from above, in front.
constexpr Vector3 kDefaultTowardLight{0.3f, 1.0f, -0.4f};

struct MeshFace {
    std::array<glm::vec2, 3> corners;
    float depth = 0.0f;
    Color color;
};

// One part of the model as the canvas sees it: its vertices and normals in canvas units.
struct PartOnCanvas {
    std::vector<Vector3> points;
    std::vector<Vector3> normals;
    bool mirrored = false;  // the pose turns the winding round
};

PartOnCanvas partOnCanvas(const Mesh& mesh, const glm::mat4& toCanvas) {
    PartOnCanvas part;
    part.points.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        part.points[i] = Vector3(toCanvas * glm::vec4(mesh.positions[i], 1.0f));
    const glm::mat3 linear(toCanvas);
    part.mirrored = glm::determinant(linear) < 0.0f;
    if (mesh.normals.size() == mesh.positions.size()) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        part.normals.resize(mesh.normals.size());
        for (std::size_t i = 0; i < mesh.normals.size(); ++i) {
            const Vector3 n = normalMatrix * mesh.normals[i];
            const float length = glm::length(n);
            part.normals[i] = length > 0.0f ? n / length : Vector3(0.0f);
        }
    }
    return part;
}

struct FaceContext {
    const Mesh& mesh;
    const PartOnCanvas& part;
    const UIMeshShading& shading;
    const UIMeshLight& light;
    int cull;  // the material's "_Cull": 0 none, 1 front faces, 2 back faces
    Color tint;
};

// Adds the triangle of `index` (its first index) unless it is culled or seen edge-on.
void addFace(const FaceContext& f, std::size_t index, std::vector<MeshFace>& faces) {
    const std::array<std::uint32_t, 3> ids{f.mesh.indices[index], f.mesh.indices[index + 1],
                                           f.mesh.indices[index + 2]};
    for (std::uint32_t id : ids)
        if (id >= f.part.points.size()) return;
    const Vector3 a = f.part.points[ids[0]], b = f.part.points[ids[1]], c = f.part.points[ids[2]];
    const glm::vec2 ab = glm::vec2(b - a), ac = glm::vec2(c - a);
    if (std::abs(ab.x * ac.y - ab.y * ac.x) < 0.01f) return;
    Vector3 faceNormal = glm::cross(b - a, c - a);
    const float length = glm::length(faceNormal);
    if (!(length > 0.0f)) return;
    faceNormal /= f.part.mirrored ? -length : length;
    const bool front = glm::dot(faceNormal, kTowardViewer) > 0.0f;
    if ((f.cull == 2 && !front) || (f.cull == 1 && front)) return;

    glm::vec4 sum(0.0f);
    for (std::uint32_t id : ids) {
        Vector3 n = f.part.normals.empty() || glm::dot(f.part.normals[id], f.part.normals[id]) == 0.0f
                        ? faceNormal
                        : f.part.normals[id];
        // Lit on the side the viewer sees, as the stage shader lights a face seen from behind.
        if (!front) n = -n;
        const glm::vec4 vertexColor = f.mesh.colors.size() > id ? f.mesh.colors[id] : glm::vec4(1.0f);
        const Vector2 uv = f.mesh.uvs.size() > id ? f.mesh.uvs[id] : Vector2(0.0f);
        const Color shaded = f.shading.shade(f.light, n, vertexColor, uv);
        sum += glm::vec4(shaded.r, shaded.g, shaded.b, shaded.a);
    }
    sum /= 3.0f;
    MeshFace face;
    face.corners = {glm::vec2(a), glm::vec2(b), glm::vec2(c)};
    face.depth = (a.z + b.z + c.z) / 3.0f;
    face.color = {sum.x * f.tint.r, sum.y * f.tint.g, sum.z * f.tint.b, sum.w * f.tint.a};
    if (face.color.a > 0.0f) faces.push_back(face);
}

void addPart(Renderer& renderer, const glm::mat4& listFromWorld, const UIMeshLight& light, Color tint,
             std::vector<MeshFace>& faces) {
    const std::shared_ptr<const Mesh> mesh = renderer.drawMesh();
    const auto& materials = renderer.sharedMaterials();
    if (!mesh || mesh->positions.empty() || materials.empty()) return;
    const PartOnCanvas part = partOnCanvas(*mesh, listFromWorld * renderer.drawMatrix());
    for (std::size_t sub = 0; sub < mesh->subMeshCount(); ++sub) {
        const Material* material = materials[std::min(sub, materials.size() - 1)].get();
        if (!material) continue;
        const UIMeshShading shading(*material);
        const FaceContext context{*mesh, part, shading, light,
                                  static_cast<int>(material->getFloat("_Cull")), tint};
        const SubMesh run = mesh->subMesh(sub);
        const std::size_t end = std::min<std::size_t>(run.indexStart + run.indexCount, mesh->indices.size());
        for (std::size_t t = run.indexStart; t + 2 < end; t += 3) addFace(context, t, faces);
    }
}

// The renderers that make the model: meshes and skinned meshes (particle effects draw themselves).
std::vector<Renderer*> modelParts(const GameObject& model, bool includeInactive) {
    std::vector<Renderer*> parts;
    for (Renderer* renderer : model.getComponentsInChildren<Renderer>(includeInactive))
        if (dynamic_cast<MeshRenderer*>(renderer) || dynamic_cast<SkinnedMeshRenderer*>(renderer))
            parts.push_back(renderer);
    return parts;
}

}  // namespace

void UIMeshGraphic::TakeOver(GameObject& model) {
    for (Renderer* renderer : modelParts(model, true)) renderer->enabled = false;
}

const Light* UIMeshGraphic::sceneLight() const {
    if (const Light* light = light_.get()) return light;
    for (GameObject* root : gameObject().scene().roots()) {
        if (root->isDestroyed()) continue;
        for (Light* light : root->getComponentsInChildren<Light>())
            if (light->enabled && light->type == LightType::Directional) {
                light_ = Ref<Light>(light);
                return light;
            }
    }
    return nullptr;
}

void UIMeshGraphic::draw(const GraphicContext& context, const RectTransform&) const {
    if (!context.list) return;
    const std::vector<Renderer*> renderers = modelParts(gameObject(), false);
    if (renderers.empty()) return;
    const glm::mat4 listFromWorld = context.toCanvas * transform().worldToLocalMatrix();

    UIMeshLight light;
    light.towardViewer = kTowardViewer;
    Vector3 towardLight = kDefaultTowardLight;
    if (const Light* sun = sceneLight()) {
        towardLight = -sun->transform().forward();
        light.color = Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    }
    const Vector3 onCanvas = glm::mat3(listFromWorld) * towardLight;
    if (glm::dot(onCanvas, onCanvas) > 0.0f) light.towardLight = glm::normalize(onCanvas);

    const Color tint{color.r * context.tint.r, color.g * context.tint.g, color.b * context.tint.b,
                     color.a * context.tint.a * context.alpha};
    std::vector<MeshFace> faces;
    for (Renderer* renderer : renderers) addPart(*renderer, listFromWorld, light, tint, faces);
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
