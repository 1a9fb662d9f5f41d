/*
 * Gives one renderer slot its own material and texture, so painting leaves other users of the
 * originals unchanged, and maps painted texels back to where the mesh stands now. setUp picks the
 * renderer, swaps in the copies and builds the PaintableTexture on the bind-pose mesh. posedTexels
 * relies on that state: it finds a texel's weights in its bind-pose triangle and applies them to
 * the mesh the renderer draws. Before a successful setUp it returns an empty list.
 */
#include "platform/painting/paintable_surface.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

// A copy of `source` scaled up (nearest texel) so its smaller side is at least `minSize`.
std::shared_ptr<Texture> paintableCopy(const Texture* source, int minSize) {
    if (!source) return std::make_shared<Texture>(minSize, minSize, Color::white());
    // The division rounds up, and one whole factor serves both axes so the proportions stay: a
    // 200x300 source with minSize 512 gives (512 + 199) / 200 = 3, hence 600x900.
    const int factor = std::max(1, (minSize + std::min(source->width(), source->height()) - 1) /
                                       std::min(source->width(), source->height()));
    if (factor == 1) return std::make_shared<Texture>(*source);
    auto copy = std::make_shared<Texture>(source->width() * factor, source->height() * factor);
    for (int y = 0; y < copy->height(); ++y)
        for (int x = 0; x < copy->width(); ++x)
            copy->setPixel(x, y, source->getPixel(x / factor, y / factor));
    copy->name = source->name + " (paintable)";
    copy->wrapMode = source->wrapMode;
    return copy;
}

}  // namespace

bool PaintableSurface::setUp(const Options& options) {
    GameObject& object = gameObject();
    std::shared_ptr<const Mesh> mesh;
    Renderer* renderer = nullptr;
    // A skinned renderer wins when the object has both kinds. posedTexels looks them up in the
    // same order, so the two must stay in step.
    if (auto* skinned = object.getComponent<SkinnedMeshRenderer>()) {
        mesh = skinned->sharedMesh;
        renderer = skinned;
    } else if (auto* plain = object.getComponent<MeshRenderer>()) {
        mesh = plain->mesh;
        renderer = plain;
    }
    const auto slot = static_cast<std::size_t>(std::max(0, options.materialSlot));
    if (!mesh || !renderer || slot >= renderer->sharedMaterials().size() ||
        !renderer->sharedMaterials()[slot]) {
        spdlog::error("PaintableSurface: \"{}\" has no mesh and material in slot {} to paint", object.name(),
                      options.materialSlot);
        return false;
    }
    std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
    auto own = std::make_shared<Material>(*materials[slot]);
    const std::shared_ptr<Texture> before = own->getTexture(options.property);
    auto texture = paintableCopy(before.get(), options.minSize);
    own->setTexture(options.property, texture);
    materials[slot] = own;
    renderer->setSharedMaterials(std::move(materials));
    mesh_ = mesh;
    paintable_ = std::make_shared<PaintableTexture>(*mesh, texture, options.padding);
    return true;
}

std::vector<PaintableSurface::PosedTexel> PaintableSurface::posedTexels(
    const std::vector<std::uint32_t>& slots) {
    std::vector<PosedTexel> out;
    Renderer* renderer = gameObject().getComponent<SkinnedMeshRenderer>();
    if (!renderer) renderer = gameObject().getComponent<MeshRenderer>();
    const std::shared_ptr<const Mesh> posed = renderer ? renderer->drawMesh() : nullptr;
    // Texels store triangle numbers of mesh_, so the drawn mesh must have the same indices and
    // vertex count before those numbers can be used on it.
    if (!paintable_ || !mesh_ || !posed || posed->indices != mesh_->indices ||
        posed->positions.size() != mesh_->positions.size())
        return out;
    const glm::mat4 toWorld = renderer->drawMatrix();
    const std::vector<SurfaceTexel>& texels = paintable_->surface().texels();
    out.reserve(slots.size());
    for (std::uint32_t slot : slots) {
        // Out-of-range slots are dropped, so the result can be shorter than `slots` and then no
        // longer matches it by position.
        if (slot >= texels.size()) continue;
        const SurfaceTexel& texel = texels[slot];
        const std::uint32_t* tri = &mesh_->indices[static_cast<std::size_t>(texel.triangle) * 3];
        // The texel's weights in its triangle, found in the bind pose and carried over to the pose.
        const Vector3 a = mesh_->positions[tri[0]], b = mesh_->positions[tri[1]],
                      c = mesh_->positions[tri[2]];
        const Vector3 ab = b - a, ac = c - a, ap = texel.position - a;
        const float d00 = glm::dot(ab, ab), d01 = glm::dot(ab, ac), d11 = glm::dot(ac, ac);
        const float d20 = glm::dot(ap, ab), d21 = glm::dot(ap, ac);
        // For a = (0,0), b = (2,0), c = (0,2) and p = (1,0.5), det is 16, v is 4 * 2 / 16 = 0.5
        // and w is 4 * 1 / 16 = 0.25, leaving 0.25 for a. A triangle without area has det 0 and
        // puts all the weight on a.
        const float det = d00 * d11 - d01 * d01;
        const float v = det != 0.0f ? (d11 * d20 - d01 * d21) / det : 0.0f;
        const float w = det != 0.0f ? (d00 * d21 - d01 * d20) / det : 0.0f;
        const Vector3 pa = posed->positions[tri[0]], pb = posed->positions[tri[1]],
                      pc = posed->positions[tri[2]];
        const Vector3 local = pa * (1.0f - v - w) + pb * v + pc * w;
        Vector3 normal = glm::cross(pb - pa, pc - pa);
        if (posed->normals.size() == posed->positions.size())
            normal = posed->normals[tri[0]] * (1.0f - v - w) + posed->normals[tri[1]] * v +
                     posed->normals[tri[2]] * w;
        PosedTexel posedTexel;
        posedTexel.position = Vector3(toWorld * glm::vec4(local, 1.0f));
        // The fourth component 0 keeps the matrix's translation out of the direction. A
        // zero-length normal cannot be normalised, so the default normal stays.
        const Vector3 worldNormal = Vector3(toWorld * glm::vec4(normal, 0.0f));
        if (glm::dot(worldNormal, worldNormal) > 0.0f) posedTexel.normal = glm::normalize(worldNormal);
        out.push_back(posedTexel);
    }
    return out;
}

}  // namespace atelier
