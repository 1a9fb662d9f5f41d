/*
 * Bends a mesh by its bones on the CPU. pose() writes world-space vertices, which drawMesh() hands
 * out to go with an identity drawMatrix(), while bakeMesh() brings them back into local space. All
 * three ask skins() first, so the mesh and its matrix agree on the space. drawMesh() refills one
 * mesh in place, so a pointer kept from an earlier call shows the newer pose.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {

// The posed mesh is left out of the copy: sharing it would make two renderers write their poses
// into the same vertices.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), sharedMesh(other.sharedMesh), bones(other.bones), rootBone(other.rootBone) {}

void SkinnedMeshRenderer::remapReferences(const ObjectRemap& remap) {
    for (Ref<Transform>& bone : bones) remap.remap(bone);
    remap.remap(rootBone);
}

std::vector<std::string> SkinnedMeshRenderer::bindBonesByName(Transform& skeleton) {
    std::vector<std::string> missing;
    for (Ref<Transform>& bone : bones) {
        // An empty bone has no name to look up, so it stays empty and is not reported as missing.
        if (!bone) continue;
        const std::string& name = bone->gameObject().name();
        Transform* match = skeleton.gameObject().name() == name ? &skeleton : skeleton.findRecursive(name);
        if (match) {
            bone = Ref<Transform>(match);
        } else {
            missing.push_back(name);
        }
    }
    // A root bone without a match keeps its old target and, unlike the others, is not added to the
    // returned names.
    if (rootBone) {
        const std::string& name = rootBone->gameObject().name();
        if (Transform* match =
                skeleton.gameObject().name() == name ? &skeleton : skeleton.findRecursive(name))
            rootBone = Ref<Transform>(match);
    }
    return missing;
}

// pose() indexes boneWeights by vertex without a bounds check, so the two counts must match here.
bool SkinnedMeshRenderer::skins() const {
    return sharedMesh && sharedMesh->isSkinned() && !bones.empty() &&
           sharedMesh->boneWeights.size() == sharedMesh->positions.size();
}

void SkinnedMeshRenderer::pose(Mesh& out) const {
    const Mesh& mesh = *sharedMesh;
    const glm::mat4 rendererToWorld = transform().localToWorldMatrix();
    // Starting from the renderer's own matrix covers a bind pose whose bone is gone or lies past
    // the end of `bones`.
    std::vector<glm::mat4> skin(mesh.bindPoses.size(), rendererToWorld);
    for (std::size_t i = 0; i < skin.size() && i < bones.size(); ++i) {
        if (Transform* bone = bones[i].get()) skin[i] = bone->localToWorldMatrix() * mesh.bindPoses[i];
    }
    out.positions.resize(mesh.positions.size());
    out.normals.resize(mesh.normals.size());
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
        const BoneWeight& w = mesh.boneWeights[v];
        glm::mat4 m(0.0f);
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            const int bone = w.boneIndex[k];
            if (w.weight[k] <= 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= skin.size()) continue;
            m += skin[static_cast<std::size_t>(bone)] * w.weight[k];
            total += w.weight[k];
        }
        // Dividing by the weights actually used keeps the result affine when some were skipped:
        // with 0.6 and 0.2 left, the sum is 0.8 and the factor 1.25 brings the matrix's last
        // element back to 1.
        m = total > 0.0f ? m * (1.0f / total) : rendererToWorld;
        out.positions[v] = Vector3(m * glm::vec4(mesh.positions[v], 1.0f));
        if (v < mesh.normals.size()) {
            const Vector3 n = glm::mat3(m) * mesh.normals[v];
            const float length = glm::length(n);
            out.normals[v] = length > 1e-12f ? n / length : mesh.normals[v];
        }
    }
}

void SkinnedMeshRenderer::bakeMesh(Mesh& out) const {
    if (!sharedMesh) {
        out = Mesh();
        return;
    }
    out = *sharedMesh;
    out.boneWeights.clear();
    out.bindPoses.clear();
    // Without skinning the plain copy is already in local space.
    if (!skins()) return;
    pose(out);
    const glm::mat4 worldToLocal = transform().worldToLocalMatrix();
    const glm::mat3 normalToLocal = glm::mat3(worldToLocal);
    for (Vector3& p : out.positions) p = Vector3(worldToLocal * glm::vec4(p, 1.0f));
    for (Vector3& n : out.normals) {
        const Vector3 local = normalToLocal * n;
        const float length = glm::length(local);
        if (length > 1e-12f) n = local / length;
    }
    out.markChanged();
}

std::shared_ptr<const Mesh> SkinnedMeshRenderer::drawMesh() {
    if (!skins()) return sharedMesh;
    // A full copy is needed only when the source mesh was replaced or edited; otherwise pose()
    // rewrites just positions and normals, and the rest still holds from the last copy.
    if (!posed_ || posedFromId_ != sharedMesh->id() || posedFromVersion_ != sharedMesh->version()) {
        posedFromId_ = sharedMesh->id();
        posedFromVersion_ = sharedMesh->version();
        posed_ = std::make_shared<Mesh>(*sharedMesh);
        posed_->boneWeights.clear();
        posed_->bindPoses.clear();
    }
    pose(*posed_);
    posed_->markChanged();
    return posed_;
}

glm::mat4 SkinnedMeshRenderer::drawMatrix() const {
    // Skinned positions are already in world space.
    return skins() ? glm::mat4(1.0f) : Renderer::drawMatrix();
}

}  // namespace atelier
