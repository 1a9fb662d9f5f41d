/*
 * Hangs each group of dashes from the avatar timeline under one garment bone, so that the dashes
 * follow the cloth. For each group, the skin weights of the vertices near some of its dashes are
 * summed per bone, and the bone with the largest sum wins. The group then takes that bone's bind
 * pose as its local transform. A group with no cloth near it, or whose bone has no transform or
 * bind pose, stays where it was.
 */
#include "steps/cut/CutLinesOnGarment.h"

#include <map>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "components/ModelView.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "steps/cut/TimeLineObjIndex.h"

namespace atelier {
namespace {

constexpr float kNear = 0.05f;  // cloth this close to a dash carries it
// Dashes 0, 3, 6 and so on are sampled, since each sample scans every vertex of a mesh; a group of
// seven dashes gives three samples.
constexpr std::size_t kDashStride = 3;

struct Carrier {
    SkinnedMeshRenderer* renderer = nullptr;
    int bone = -1;
};

// The garment bone with the most skin weight near the group's dashes.
Carrier carrierOf(const Transform& group, const std::vector<SkinnedMeshRenderer*>& cloth) {
    std::map<std::pair<SkinnedMeshRenderer*, int>, float> weight;
    for (SkinnedMeshRenderer* renderer : cloth) {
        const Mesh* mesh = renderer->sharedMesh.get();
        // Weights are read by vertex number below, so both arrays must have the same length.
        if (!mesh || mesh->boneWeights.size() != mesh->positions.size()) continue;
        for (std::size_t d = 0; d < group.childCount(); d += kDashStride) {
            const Vector3 dash = group.child(d).localPosition();
            for (std::size_t v = 0; v < mesh->positions.size(); ++v) {
                if (glm::distance(mesh->positions[v], dash) > kNear) continue;
                const BoneWeight& w = mesh->boneWeights[v];
                for (int k = 0; k < 4; ++k)
                    if (w.weight[static_cast<std::size_t>(k)] > 0.0f)
                        weight[{renderer, w.boneIndex[static_cast<std::size_t>(k)]}] += w.weight[static_cast<std::size_t>(k)];
            }
        }
    }
    Carrier best;
    float most = 0.0f;
    // On a tie the first entry in map order stays; with no weight found the renderer stays null
    // and the caller skips the group.
    for (const auto& [key, sum] : weight)
        if (sum > most) {
            most = sum;
            best = {key.first, key.second};
        }
    return best;
}

}  // namespace

void LayLinesOnGarment(TimeLineObjIndex& avatar, ModelView& model) {
    Transform* clothPoint = model.m_ClothPoint.get();
    if (!clothPoint) return;
    const std::vector<SkinnedMeshRenderer*> cloth =
        clothPoint->gameObject().getComponentsInChildren<SkinnedMeshRenderer>(true);
    for (const auto& ref : avatar.LineGroups()) {
        Transform* group = ref.get();
        if (!group) continue;
        const Carrier carrier = carrierOf(*group, cloth);
        if (!carrier.renderer) continue;
        const auto bone = static_cast<std::size_t>(carrier.bone);
        const Mesh& mesh = *carrier.renderer->sharedMesh;
        Transform* boneTransform = bone < carrier.renderer->bones.size() ? carrier.renderer->bones[bone].get() : nullptr;
        if (!boneTransform || bone >= mesh.bindPoses.size()) continue;
        // The dashes are in the garment's own space; the bind pose takes that space into the bone's.
        const glm::mat4& bind = mesh.bindPoses[bone];
        // False keeps the local values instead of the world pose; the bind pose then replaces
        // them, read as a turn plus the offset in its fourth column.
        group->setParent(boneTransform, false);
        group->setLocalPosition(Vector3(bind[3]));
        group->setLocalRotation(glm::quat_cast(glm::mat3(bind)));
        group->setLocalScale({1, 1, 1});
    }
}

}  // namespace atelier
