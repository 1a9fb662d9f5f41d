/*
 * Finds the garment pieces of the model in slot 0, gives them paintable textures and slides the
 * tool holder into view. ClothPieces supplies the list, and MakePiecesPaintable takes it in order,
 * measuring each piece to choose a texture size before MakePaintable sets up its surface. The
 * order matters, because an early piece sets the texel density that later ones are matched to.
 */
#include "steps/PaintableCloth.h"

#include <algorithm>
#include <cmath>

#include "character/ModelFacade.h"
#include "components/ModelClass.h"
#include "platform/painting/paintable_surface.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "steps/ToolHolder.h"

namespace atelier {

std::vector<Transform*> ClothPieces(ModelFacade& models) {
    std::vector<Transform*> pieces;
    ModelView* view = models.View(0);
    ModelClass* parts = view ? view->gameObject().getComponentInChildren<ModelClass>(true) : nullptr;
    if (!parts) return pieces;
    for (const Ref<Transform>& piece : parts->m_ClothPaint)
        if (piece) pieces.push_back(piece.get());
    return pieces;
}

Transform* FirstClothPiece(ModelFacade& models) {
    const std::vector<Transform*> pieces = ClothPieces(models);
    return pieces.empty() ? nullptr : pieces.front();
}

PaintableSurface* MakePaintable(Transform& piece, int layer, int textureSize) {
    GameObject& object = piece.gameObject();
    object.setLayer(layer);
    // The layer is already set by now, so a reused surface still moves to the new layer, but it
    // keeps its old size and `textureSize` is ignored.
    if (auto* existing = object.getComponent<PaintableSurface>()) return existing;
    auto* skinned = object.getComponent<SkinnedMeshRenderer>();
    if (!skinned || !skinned->sharedMesh) return nullptr;
    if (!object.getComponent<MeshCollider>())
        object.addComponent<MeshCollider>().sharedMesh = skinned->sharedMesh;
    auto& surface = object.addComponent<PaintableSurface>();
    PaintableSurface::Options options;
    options.minSize = textureSize;
    if (surface.setUp(options)) return &surface;
    // A surface left behind after a failed set-up would be returned as usable by the next call's
    // lookup above.
    object.destroyComponent(surface);
    return nullptr;
}

namespace {

// The piece's surface and the share of its texture its triangles cover.
struct ClothSurface {
    float area = 0.0f;
    float textureShare = 0.0f;
};

// Sums the triangles of the unposed mesh, so the pose and the transform's scale don't count. Both
// sums stay zero without a mesh or with UVs that don't match the positions.
ClothSurface SurfaceOf(const Transform& piece) {
    ClothSurface out;
    auto* skinned = piece.gameObject().getComponent<SkinnedMeshRenderer>();
    const Mesh* mesh = skinned ? skinned->sharedMesh.get() : nullptr;
    if (!mesh || mesh->uvs.size() != mesh->positions.size()) return out;
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        out.area += 0.5f * glm::length(glm::cross(mesh->positions[b] - mesh->positions[a],
                                                  mesh->positions[c] - mesh->positions[a]));
        const Vector2 u = mesh->uvs[b] - mesh->uvs[a], v = mesh->uvs[c] - mesh->uvs[a];
        // Mirrored UV triangles give a negative cross product, which would cancel out others
        // without the absolute value.
        out.textureShare += 0.5f * std::abs(u.x * v.y - u.y * v.x);
    }
    return out;
}

// The paintable copy of a texture grows by whole steps of its size: the step nearest `wanted` texels a side.
int SizeNear(float wanted, const Transform& piece) {
    auto* renderer = piece.gameObject().getComponent<SkinnedMeshRenderer>();
    const std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    const std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
    const int step = texture ? std::max(1, std::min(texture->width(), texture->height())) : 16;
    // With a 100-texel texture, 256 wanted texels round to 3 steps, so 300. At least one step is
    // taken, and the result is capped at 2048.
    const int steps = std::clamp(static_cast<int>(std::lround(wanted / static_cast<float>(step))), 1, 64);
    return std::min(steps * step, 2048);
}

}  // namespace

std::vector<std::pair<Transform*, PaintableSurface*>> MakePiecesPaintable(const std::vector<Transform*>& pieces,
                                                                          int layer) {
    constexpr int kMainSize = 512;
    std::vector<std::pair<Transform*, PaintableSurface*>> made;
    float texelsPerArea = 0.0f;
    for (Transform* piece : pieces) {
        const ClothSurface cloth = SurfaceOf(*piece);
        int size = kMainSize;
        // The first piece with both cloth area and texture share sets the density and stays at
        // 512. If it has area 0.5 and share 0.5, that is 262144 texels per unit of area; a later
        // piece of area 0.125 and share 0.5 then wants sqrt(262144 * 0.125 / 0.5) = 256 a side.
        if (texelsPerArea <= 0.0f && cloth.area > 0.0f)
            texelsPerArea = cloth.textureShare * kMainSize * kMainSize / cloth.area;
        else if (cloth.textureShare > 0.0f)
            size = SizeNear(std::sqrt(texelsPerArea * cloth.area / cloth.textureShare), *piece);
        if (PaintableSurface* surface = MakePaintable(*piece, layer, size)) made.emplace_back(piece, surface);
    }
    return made;
}

void SlideToolsIn(TweenManager& tweens, Transform& holder) {
    PutToolHolderAtRest(tweens, holder);
    // The offset follows the reset and precedes the tween, which brings local x from 1 back to 0.
    holder.setLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    tweens.start(moveLocalX(holder, 0.0f, 0.2));
}

}  // namespace atelier
