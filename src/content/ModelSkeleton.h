#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"

namespace atelier::content {

// The characters' bones, in the model's own space: feet on y = 0, facing +z, her left towards -x.
// Sizes are chosen so that the stage's fixed camera places frame her: chest at about 1.2, head centre at
// about 1.5, hands hanging at about 0.8.
struct BoneDef {
    const char* name;
    const char* parent;  // empty for the root bone
    Vector3 head;        // where the bone sits
    Vector3 tail;        // where it points (its child, or the end of a hand or foot)
};
const std::vector<BoneDef>& modelBones();
const BoneDef* findBone(const std::string& name);

inline constexpr const char* kBoneRoot = "Bip001";
inline constexpr const char* kBonePelvis = "Bip001 Pelvis";
inline constexpr const char* kBoneSpine = "Bip001 Spine";
inline constexpr const char* kBoneSpine1 = "Bip001 Spine1";
inline constexpr const char* kBoneSpine2 = "Bip001 Spine2";
inline constexpr const char* kBoneNeck = "Bip001 Neck";
inline constexpr const char* kBoneHead = "Bip001 Head";

using Skeleton = std::map<std::string, Transform*>;

// Builds the bone tree under `parent` (its root at the model's origin) and returns the bones by name.
Skeleton buildSkeleton(Scene& scene, Transform& parent);

// A piece of a skinned mesh, made in the model's space, and the bones it may follow.
struct SkinPart {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::string> bones;
};

// Joins the parts into one mesh bound to every bone of the skeleton (the renderer's object stands at the
// model's origin): each vertex follows the two nearest bones of its part (by distance to the bone's
// segment), blended smoothly where limbs meet.
std::shared_ptr<Mesh> skinParts(SkinnedMeshRenderer& renderer, const std::vector<SkinPart>& parts,
                                const Skeleton& skeleton, const std::string& meshName);

// Bone lists for the usual parts.
std::vector<std::string> torsoBones();
std::vector<std::string> armBones(char side);  // 'L' or 'R', with the chest
std::vector<std::string> legBones(char side);  // with the pelvis
std::vector<std::string> allBones();

}  // namespace atelier::content
