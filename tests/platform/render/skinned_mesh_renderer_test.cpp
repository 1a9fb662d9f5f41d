#include "platform/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

using testing::vectorNear;

// A body with a hip at the origin and a knee one unit up; the mesh has a vertex on each bone and one
// shared half and half.
class SkinningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        body = &scene.createObject("Body");
        hip = &scene.createObject("Hip", &body->transform());
        knee = &scene.createObject("Knee", &hip->transform());
        knee->transform().setLocalPosition({0, 1, 0});

        mesh = std::make_shared<Mesh>("Leg");
        mesh->positions = {{0.5f, 0.5f, 0}, {0.5f, 2, 0}, {0.5f, 1, 0}};
        mesh->normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
        mesh->indices = {0, 1, 2};
        BoneWeight onHip, onKnee, between;
        onHip.weight = {1, 0, 0, 0};
        onKnee.boneIndex = {1, 0, 0, 0};
        onKnee.weight = {1, 0, 0, 0};
        between.boneIndex = {0, 1, 0, 0};
        between.weight = {0.5f, 0.5f, 0, 0};
        mesh->boneWeights = {onHip, onKnee, between};
        // Bound with the renderer at the body's origin: mesh space is world space.
        mesh->bindPoses = {hip->transform().worldToLocalMatrix(), knee->transform().worldToLocalMatrix()};

        GameObject& skin = scene.createObject("Skin", &body->transform());
        renderer = &skin.addComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        renderer->bones = {Ref<Transform>(hip->transform()), Ref<Transform>(knee->transform())};
        renderer->rootBone = Ref<Transform>(hip->transform());
    }

    Mesh posed() const {
        Mesh out;
        renderer->bakeMesh(out);
        return out;
    }

    Scene scene;
    GameObject* body = nullptr;
    GameObject* hip = nullptr;
    GameObject* knee = nullptr;
    std::shared_ptr<Mesh> mesh;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinningTest, TheBindPoseLeavesTheMeshAsItIs) {
    const Mesh out = posed();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(vectorNear(out.positions[i], mesh->positions[i]));
}

TEST_F(SkinningTest, ARotatedBoneMovesItsVertices) {
    // Bend the knee 90 degrees about z: the point one unit above the knee swings to -x.
    knee->transform().setLocalEulerAngles({0, 0, 90});
    const Mesh out = posed();
    EXPECT_TRUE(vectorNear(out.positions[0], {0.5f, 0.5f, 0}));   // on the hip: still
    EXPECT_TRUE(vectorNear(out.positions[1], {-1.0f, 1.5f, 0}));  // on the knee: turned about it
    EXPECT_TRUE(vectorNear(out.normals[1], {0, 1, 0}));           // and so is its normal
    // Half and half: the average of where each bone would put it.
    EXPECT_TRUE(vectorNear(out.positions[2], (Vector3(0.5f, 1, 0) + Vector3(0, 1.5f, 0)) * 0.5f));

    // Moving the whole body carries everything, bones and all.
    body->transform().setPosition({0, 0, 3});
    EXPECT_TRUE(vectorNear(posed().positions[1], {-1.0f, 1.5f, 0}));  // local to the renderer
    auto drawn = renderer->drawMesh();
    EXPECT_TRUE(vectorNear(drawn->positions[1], {-1.0f, 1.5f, 3}));  // drawn in world space
}

TEST_F(SkinningTest, AGarmentBoundByBoneNamesFollowsTheBody) {
    // The garment comes with a skeleton of its own (as a template would); rebinding points it at the body.
    GameObject& garmentRoot = scene.createObject("Clothes");
    GameObject& ownHip = scene.createObject("Hip", &garmentRoot.transform());
    GameObject& ownKnee = scene.createObject("Knee", &ownHip.transform());
    ownKnee.transform().setLocalPosition({0, 1, 0});
    auto& garment = garmentRoot.addComponent<SkinnedMeshRenderer>();
    garment.sharedMesh = mesh;
    garment.bones = {Ref<Transform>(ownHip.transform()), Ref<Transform>(ownKnee.transform())};
    EXPECT_TRUE(garment.bindBonesByName(body->transform()).empty());
    EXPECT_EQ(garment.bones[1].get(), &knee->transform());

    knee->transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(vectorNear(garment.drawMesh()->positions[1], {-1.0f, 1.5f, 0}));
}

TEST_F(SkinningTest, AMissingBoneLeavesVerticesWithTheRenderer) {
    knee->transform().setLocalEulerAngles({0, 0, 90});
    scene.destroy(*knee);
    scene.flushDestroyed();
    EXPECT_FALSE(renderer->bones[1]);
    EXPECT_TRUE(vectorNear(posed().positions[1], {0.5f, 2, 0}));
}

TEST_F(SkinningTest, ACopyOfTheBodyBendsWithItsOwnBones) {
    GameObject& copy = scene.instantiate(*body);
    auto* copied = copy.getComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    Transform* copiedKnee = copy.transform().findRecursive("Knee");
    ASSERT_NE(copiedKnee, nullptr);
    EXPECT_EQ(copied->bones[1].get(), copiedKnee);
    copiedKnee->setLocalEulerAngles({0, 0, 90});
    Mesh out;
    copied->bakeMesh(out);
    EXPECT_TRUE(vectorNear(out.positions[1], {-1.0f, 1.5f, 0}));
    EXPECT_TRUE(vectorNear(posed().positions[1], {0.5f, 2, 0}));  // the original did not move
}

}  // namespace
}  // namespace atelier
