#include "steps/PaintableCloth.h"

#include "character/ModelFacade.h"
#include "components/ModelClass.h"
#include "platform/painting/paintable_surface.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "steps/ToolHolder.h"

namespace atelier {

Transform* FirstClothPiece(ModelFacade& models) {
    ModelView* view = models.View(0);
    ModelClass* parts = view ? view->gameObject().getComponentInChildren<ModelClass>(true) : nullptr;
    if (!parts) return nullptr;
    for (const Ref<Transform>& piece : parts->m_ClothPaint)
        if (piece) return piece.get();
    return nullptr;
}

PaintableSurface* MakePaintable(Transform& piece, int layer) {
    GameObject& object = piece.gameObject();
    object.setLayer(layer);
    if (auto* existing = object.getComponent<PaintableSurface>()) return existing;
    auto* skinned = object.getComponent<SkinnedMeshRenderer>();
    if (!skinned || !skinned->sharedMesh) return nullptr;
    if (!object.getComponent<MeshCollider>())
        object.addComponent<MeshCollider>().sharedMesh = skinned->sharedMesh;
    auto& surface = object.addComponent<PaintableSurface>();
    if (surface.setUp()) return &surface;
    object.destroyComponent(surface);
    return nullptr;
}

void SlideToolsIn(TweenManager& tweens, Transform& holder) {
    PutToolHolderAtRest(tweens, holder);
    holder.setLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    tweens.start(moveLocalX(holder, 0.0f, 0.2));
}

}  // namespace atelier
