/*
 * Checks what a ray finds in small scenes: which collider, at what distance, with what normal and
 * texture coordinates. Tests place shapes in the ray's path and call raycast() without stepping
 * first, since queries must follow the current transforms. The skinned mesh is the exception: its
 * test runs a frame so that the new pose is read.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace atelier {
namespace {

using testing::PhysicsTest;
using RaycastTest = PhysicsTest;

constexpr float kEps = 1e-3f;

void expectNear(Vector3 actual, Vector3 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST_F(RaycastTest, NearestColliderOnTheMaskWithinReach) {
    // Along +z from the origin: a wall on layer 0 at z = 5 (front face 4.5), another on layer 13 at z = 10.
    box("near", {0, 0, 5}, {4, 4, 1}, 0);
    box("far", {0, 0, 10}, {4, 4, 1}, 13);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    struct Case {
        LayerMask mask;
        float reach;
        const char* expected;  // nullptr: a miss
        float distance;
    };
    // 8192 is 2^13, the same mask as layerBit(13). Reaches of 9.4 and 9.6 sit on either side of
    // the far wall's front face at 9.5, and 4.0 ends short of the near wall's at 4.5.
    const Case cases[] = {
        {kAllLayers, 100, "near", 4.5f}, {layerBit(13), 100, "far", 9.5f}, {8192u, 9.4f, nullptr, 0},
        {8192u, 9.6f, "far", 9.5f},      {layerBit(3), 100, nullptr, 0},   {kAllLayers, 4.0f, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask << " reach " << c.reach);
        const auto hit = world.raycast(ray, c.reach, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, kEps);
        expectNear(hit->point, {0, 0, c.distance});
        expectNear(hit->normal, {0, 0, -1});
        // A box has no triangles to name, hence -1; the mesh hits further down expect an index of
        // 0 or more.
        EXPECT_EQ(hit->triangleIndex, -1);
    }
    const auto all = world.raycastAll(ray, 100);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "near");
    EXPECT_EQ(all[1].collider->gameObject().name(), "far");
}

TEST_F(RaycastTest, SeesTheSceneAsItIsNowWithoutWaitingForAStep) {
    GameObject& wall = box("wall", {0, 0, 5}, {2, 2, 1});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(world.raycast(ray));

    wall.transform().setPosition({10, 0, 5});  // moved this frame
    EXPECT_FALSE(world.raycast(ray));
    wall.transform().setPosition({0, 0, 7});
    ASSERT_TRUE(world.raycast(ray));
    // The front face is half the wall's depth nearer than its centre: 7 - 0.5.
    EXPECT_NEAR(world.raycast(ray)->distance, 6.5f, kEps);

    wall.getComponent<BoxCollider>()->enabled = false;
    EXPECT_FALSE(world.raycast(ray)) << "a disabled collider is out of the world";
    wall.getComponent<BoxCollider>()->enabled = true;
    wall.setActive(false);
    EXPECT_FALSE(world.raycast(ray)) << "so is one on an inactive object";
    wall.setActive(true);
    wall.transform().setLocalScale({1, 1, 3});  // front face now at 7 - 1.5
    ASSERT_TRUE(world.raycast(ray));
    EXPECT_NEAR(world.raycast(ray)->distance, 5.5f, kEps);
}

TEST_F(RaycastTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
    box("zone", {0, 0, 3}, {2, 2, 1}).getComponent<BoxCollider>()->isTrigger = true;
    box("wall", {0, 0, 6}, {2, 2, 1});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The zone's front face at 2.5 comes before the wall's at 5.5, so the default query stops at
    // the trigger, and the wall is reached once triggers are ignored.
    EXPECT_EQ(world.raycast(ray)->collider->gameObject().name(), "zone");
    EXPECT_EQ(world.raycast(ray, 100, kAllLayers, QueryTriggers::Ignore)->collider->gameObject().name(),
              "wall");
}

TEST_F(RaycastTest, ABodysColliderReportsTheBodyAndItsTransform) {
    GameObject& gem = scene.createObject("gem");
    gem.transform().setPosition({0, 0, 5});
    auto& body = gem.addComponent<Rigidbody>();
    body.setKinematic(true);
    GameObject& part = scene.createObject("part", &gem.transform());
    part.setLayer(9);
    part.transform().setLocalPosition({0, 1, 0});
    part.addComponent<SphereCollider>().radius = 0.5f;

    // The part's sphere is centred at (0, 1, 5), the gem's position plus the local offset, so its
    // front lies at 4.5. The hit names the part through its collider but the gem through rigidbody
    // and transform.
    const auto hit = world.raycast({{0, 1, 0}, {0, 0, 1}}, 100, layerBit(9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), &part);
    EXPECT_EQ(hit->rigidbody, &body);
    EXPECT_EQ(hit->transform, &gem.transform());
    EXPECT_NEAR(hit->distance, 4.5f, kEps);
    EXPECT_FALSE(world.raycast({{0, 1, 0}, {0, 0, 1}}, 100, layerBit(0))) << "the part's own layer counts";
}

TEST_F(RaycastTest, TextureCoordinatesOfAQuadAtTheHit) {
    GameObject& cloth = scene.createObject("cloth");
    cloth.transform().setPosition({0, 0, 5});
    cloth.addComponent<MeshCollider>().sharedMesh = quad();
    struct Case {
        float x, y;
        Vector2 uv;
    };
    // Texture coordinates are the local position plus 0.5, so (0.4, -0.4) gives (0.9, 0.1). The
    // cases cover both triangles, and (0, 0) and (-0.49, -0.49) lie on their shared diagonal,
    // where either could be reported; the index is therefore checked just for not being negative.
    const Case cases[] = {{0, 0, {0.5f, 0.5f}},
                          {-0.25f, 0.25f, {0.25f, 0.75f}},
                          {0.4f, -0.4f, {0.9f, 0.1f}},
                          {0.1f, 0.3f, {0.6f, 0.8f}},
                          {-0.49f, -0.49f, {0.01f, 0.01f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        const auto hit = world.raycast({{c.x, c.y, 0}, {0, 0, 1}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, kEps);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, kEps);
        EXPECT_GE(hit->triangleIndex, 0);
        expectNear(hit->normal, {0, 0, -1});
    }
    EXPECT_FALSE(world.raycast({{0.6f, 0, 0}, {0, 0, 1}})) << "beside the quad";
    // From behind the quad is still hit, and the normal faces the ray.
    const auto back = world.raycast({{0.25f, 0.25f, 10}, {0, 0, -1}});
    ASSERT_TRUE(back);
    // From behind, u still follows local x, 0.25 + 0.5, and is not mirrored.
    EXPECT_NEAR(back->textureCoord.x, 0.75f, kEps);
    expectNear(back->normal, {0, 0, 1});
}

TEST_F(RaycastTest, TextureCoordinatesOnATransformedMesh) {
    // Scaled 4 x 2, turned to face -x, under a moved parent: the quad spans z in [-2, 2], y in [-1, 1] at x
    // = 3.
    GameObject& parent = scene.createObject("parent");
    parent.transform().setPosition({3, 10, 0});
    // The heights of parent and child cancel, 10 - 10 = 0, so the ray meets the quad only if the
    // whole transform chain is applied; the local position alone would put it at x = 0, y = -10.
    GameObject& cloth = scene.createObject("cloth", &parent.transform());
    cloth.transform().setLocalPosition({0, -10, 0});
    cloth.transform().setLocalEulerAngles({0, 90, 0});  // local +x becomes world -z, local +z world +x
    cloth.transform().setLocalScale({4, 2, 1});
    cloth.addComponent<MeshCollider>().sharedMesh = quad();

    // Local x = 0.25 (u = 0.75) lies at world z = -1; local y = -0.25 (v = 0.25) at world y = -0.5.
    const auto hit = world.raycast({{0, -0.5f, -1}, {1, 0, 0}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, kEps);
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, kEps);
    EXPECT_NEAR(hit->textureCoord.y, 0.25f, kEps);
    expectNear(hit->normal, {-1, 0, 0});
}

TEST_F(RaycastTest, ASkinnedMeshIsHitWhereItIsPosedNow) {
    // The quad hangs on one bone; the bone lifts it by 2.
    auto mesh = quad();
    // All four vertices follow bone 0 with full weight, so the quad moves rigidly with that bone.
    mesh->boneWeights.assign(4, BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}});
    mesh->bindPoses = {glm::mat4(1.0f)};
    GameObject& bone = scene.createObject("bone");
    GameObject& cloth = scene.createObject("cloth");
    cloth.transform().setPosition({0, 0, 5});
    bone.transform().setPosition({0, 0, 0});
    auto& skin = cloth.addComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = mesh;
    skin.bones = {Ref<Transform>(bone.transform())};
    // Renderer and collider are given the same mesh, so the bind pose set next has to serve both.
    // With the bone at the origin it works out as a shift of 5 along z, which is the cloth's own
    // place.
    cloth.addComponent<MeshCollider>().sharedMesh = mesh;
    // Bind pose: the bone at the renderer's place, so the quad starts where the mesh says.
    mesh->bindPoses = {bone.transform().worldToLocalMatrix() * cloth.transform().localToWorldMatrix()};

    ASSERT_TRUE(world.raycast({{0.25f, 0.25f, 0}, {0, 0, 1}}));
    bone.transform().setPosition({0, 2, 0});
    frames(1);  // the pose is read once a frame
    EXPECT_FALSE(world.raycast({{0.25f, 0.25f, 0}, {0, 0, 1}})) << "the garment has moved away";
    // The lift of 2 puts local y = 0.25 at world y = 2.25, so v is still 0.25 + 0.5 = 0.75.
    const auto hit = world.raycast({{0.25f, 2.25f, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, kEps);
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, kEps);
}

TEST_F(RaycastTest, UnusableMeshesAndRaysAreMissesNotCrashes) {
    auto broken = quad();
    // The quad has four vertices, so index 9 is out of range; a collider with such a mesh must
    // give no hit.
    broken->indices = {0, 1, 9};
    scene.createObject("broken").addComponent<MeshCollider>().sharedMesh = broken;
    scene.createObject("empty").addComponent<MeshCollider>();
    box("wall", {0, 0, 5});
    EXPECT_FALSE(world.raycast({{0, 0, 0}, {0, 0, 0}})) << "no direction";
    EXPECT_FALSE(world.raycast({{0, 0, 0}, {0, 0, 1}}, -1.0f)) << "no reach";
    // This ray is usable and must still find the wall, so the two unusable colliders may not spoil
    // queries for the rest of the scene.
    ASSERT_TRUE(world.raycast({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(world.raycast({{0, 0, 0}, {0, 0, 1}})->collider->gameObject().name(), "wall");
}

}  // namespace
}  // namespace atelier
