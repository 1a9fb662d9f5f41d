/*
 * Holds the character's bone table, turns it into a tree of transforms and binds meshes to that
 * tree. The table gives positions in the model's space; buildSkeleton converts them to offsets
 * from the parent, and skinParts measures vertices against the same segments to choose weights.
 * Call buildSkeleton first and skinParts while the bones still stand in that rest pose. The order
 * of allBones gives the bone indices, shared by the renderer's bone list, the bind poses and the
 * vertex weights.
 */
#include "content/ModelSkeleton.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace atelier::content {

namespace {

// Parents must come before their children, since buildSkeleton looks a parent up while going
// through the list once.
std::vector<BoneDef> makeBones() {
    std::vector<BoneDef> bones = {
        {kBoneRoot, "", {0, 0.92f, 0}, {0, 0.92f, 0}},
        {kBonePelvis, kBoneRoot, {0, 0.92f, 0}, {0, 1.0f, 0}},
        {kBoneSpine, kBonePelvis, {0, 1.0f, 0}, {0, 1.1f, 0}},
        {kBoneSpine1, kBoneSpine, {0, 1.1f, 0}, {0, 1.2f, 0}},
        {kBoneSpine2, kBoneSpine1, {0, 1.2f, 0}, {0, 1.34f, 0}},
        {kBoneNeck, kBoneSpine2, {0, 1.36f, 0}, {0, 1.42f, 0}},
        {kBoneHead, kBoneNeck, {0, 1.42f, 0}, {0, 1.62f, 0}},
    };
    // Her left is -x; the right side mirrors it.
    struct Side {
        const char* clavicle;
        const char* upperArm;
        const char* forearm;
        const char* hand;
        const char* thigh;
        const char* calf;
        const char* foot;
        // Multiplies each x below, so one set of numbers serves both sides: the left upper arm
        // begins at x -0.165, the right at 0.165.
        float sign;
    };
    static constexpr std::array<Side, 2> sides = {{
        {"Bip001 L Clavicle", "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand", "Bip001 L Thigh",
         "Bip001 L Calf", "Bip001 L Foot", -1.0f},
        {"Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand", "Bip001 R Thigh",
         "Bip001 R Calf", "Bip001 R Foot", 1.0f},
    }};
    for (const Side& s : sides) {
        const float x = s.sign;
        bones.push_back({s.clavicle, kBoneSpine2, {0.03f * x, 1.33f, 0}, {0.15f * x, 1.33f, 0}});
        bones.push_back({s.upperArm, s.clavicle, {0.165f * x, 1.32f, 0}, {0.205f * x, 1.07f, -0.01f}});
        // The head repeats the upper arm's tail, so the segments meet at the elbow. When a joint
        // moves, change both, or the skin weights there no longer match the bones.
        bones.push_back({s.forearm, s.upperArm, {0.205f * x, 1.07f, -0.01f}, {0.225f * x, 0.84f, 0.02f}});
        bones.push_back({s.hand, s.forearm, {0.225f * x, 0.84f, 0.02f}, {0.23f * x, 0.74f, 0.03f}});
        bones.push_back({s.thigh, kBonePelvis, {0.085f * x, 0.88f, 0}, {0.095f * x, 0.49f, 0}});
        bones.push_back({s.calf, s.thigh, {0.095f * x, 0.49f, 0}, {0.1f * x, 0.08f, -0.01f}});
        bones.push_back({s.foot, s.calf, {0.1f * x, 0.08f, -0.01f}, {0.1f * x, 0.03f, 0.1f}});
    }
    return bones;
}

// Distance from p to the nearest point of the segment from a to b. With a at y 1.0, b at y 1.1 and
// p at (0.1, 1.2, 0), t comes to 2 and is clamped to 1, so the distance is measured to b: about
// 0.141.
float segmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment without length, such as the root bone's, would divide by zero; t = 0 measures to
    // its single point instead.
    const float t = len2 > 1e-9f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

const std::vector<BoneDef>& modelBones() {
    // Built on the first call and never changed afterwards, so pointers from findBone stay valid.
    static const std::vector<BoneDef> bones = makeBones();
    return bones;
}

// Gives null for an unknown name. The callers here use the result at once, so their names must
// come from the table.
const BoneDef* findBone(const std::string& name) {
    for (const BoneDef& bone : modelBones())
        if (name == bone.name) return &bone;
    return nullptr;
}

Skeleton buildSkeleton(Scene& scene, Transform& parent) {
    Skeleton skeleton;
    for (const BoneDef& bone : modelBones()) {
        Transform* under = &parent;
        Vector3 origin{0, 0, 0};
        // Tests the first character: the root's parent is an empty string, so it goes directly
        // under `parent`.
        if (*bone.parent) {
            under = skeleton.at(bone.parent);
            origin = findBone(bone.parent)->head;
        }
        GameObject& object = scene.createObject(bone.name, under);
        // Subtracting the parent's head is enough because no bone is given a rotation. The head
        // bone, for example, gets 1.42 - 1.36 = 0.06 above the neck.
        object.transform().setLocalPosition(bone.head - origin);
        skeleton[bone.name] = &object.transform();
    }
    return skeleton;
}

// Each part needs at least one bone, and its names must occur in allBones. The mesh is built anew,
// set on the renderer and returned.
std::shared_ptr<Mesh> skinParts(SkinnedMeshRenderer& renderer, const std::vector<SkinPart>& parts,
                                const Skeleton& skeleton, const std::string& meshName) {
    const std::vector<std::string> names = allBones();
    auto mesh = std::make_shared<Mesh>(meshName);
    // Drops bones from an earlier skinning, which would shift the indices.
    renderer.bones.clear();
    const glm::mat4 rendererToWorld = renderer.transform().localToWorldMatrix();
    for (const std::string& name : names) {
        Transform* bone = skeleton.at(name);
        renderer.bones.push_back(Ref<Transform>(bone));
        // Takes a vertex from the renderer's space through the world into the bone's space at
        // rest. A bone already posed here would make the mesh deform in its rest pose.
        mesh->bindPoses.push_back(bone->worldToLocalMatrix() * rendererToWorld);
    }
    renderer.rootBone = Ref<Transform>(skeleton.at(kBoneRoot));
    // A name that isn't found would give an index one past the end, which is why the root, left
    // out of allBones, must not appear in a part.
    auto globalIndex = [&names](const std::string& name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    for (const SkinPart& part : parts) {
        // Weights are pushed for this part's vertices straight after it is appended, which keeps
        // boneWeights in step with the joined positions.
        mesh->append(*part.mesh);
        std::vector<const BoneDef*> defs;
        for (const std::string& name : part.bones) defs.push_back(findBone(name));
        for (const Vector3& p : part.mesh->positions) {
            // The two nearest bones, weighted by the inverse fourth power of the distance.
            std::size_t first = 0, second = 0;
            float d1 = 1e9f, d2 = 1e9f;
            for (std::size_t b = 0; b < defs.size(); ++b) {
                const float d = segmentDistance(p, defs[b]->head, defs[b]->tail);
                if (d < d1) {
                    // The former nearest bone becomes the second before it is replaced; otherwise
                    // it would be lost.
                    second = first;
                    d2 = d1;
                    first = b;
                    d1 = d;
                } else if (d < d2) {
                    second = b;
                    d2 = d;
                }
            }
            // The tiny addend avoids a division by zero for a vertex lying on a bone. At distances
            // 0.03 and 0.06 the weights are in the ratio 16 to 1, or about 0.94 and 0.06, so
            // blending stays close to the joints.
            const float w1 = 1.0f / (std::pow(d1, 4.0f) + 1e-12f);
            // With one bone there is no second: its weight is zero and the first takes the full 1.
            const float w2 = defs.size() > 1 ? 1.0f / (std::pow(d2, 4.0f) + 1e-12f) : 0.0f;
            BoneWeight weight;
            weight.boneIndex = {globalIndex(part.bones[first]), globalIndex(part.bones[second]), 0, 0};
            weight.weight = {w1 / (w1 + w2), w2 / (w1 + w2), 0, 0};
            mesh->boneWeights.push_back(weight);
        }
    }
    mesh->markChanged();
    renderer.sharedMesh = mesh;
    return mesh;
}

// Includes the clavicles and thighs, so that the torso's skin can follow the limbs at shoulders
// and hips.
std::vector<std::string> torsoBones() {
    return {kBonePelvis,         kBoneSpine,          kBoneSpine1,      kBoneSpine2,     kBoneNeck,
            "Bip001 L Clavicle", "Bip001 R Clavicle", "Bip001 L Thigh", "Bip001 R Thigh"};
}

// The letter becomes part of the bone names, so anything but 'L' or 'R' yields names the table
// doesn't have. The chest bone is shared with the torso, which lets both sides of the shoulder
// seam move alike.
std::vector<std::string> armBones(char side) {
    const std::string s(1, side);
    return {kBoneSpine2, "Bip001 " + s + " Clavicle", "Bip001 " + s + " UpperArm", "Bip001 " + s + " Forearm",
            "Bip001 " + s + " Hand"};
}

std::vector<std::string> legBones(char side) {
    const std::string s(1, side);
    return {kBonePelvis, "Bip001 " + s + " Thigh", "Bip001 " + s + " Calf", "Bip001 " + s + " Foot"};
}

// Keeps the table's order and leaves out the root, the one bone with an empty parent.
std::vector<std::string> allBones() {
    std::vector<std::string> names;
    for (const BoneDef& bone : modelBones())
        if (*bone.parent) names.push_back(bone.name);
    return names;
}

}  // namespace atelier::content
