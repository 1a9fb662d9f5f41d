/*
 * Tests the per-type component lists that a scene exposes through listed, together with the
 * activity state and the depth-first ordering of its objects. Components enter a list when added
 * or copied and leave it when flushDestroyed releases them, so marked ones still show up. The
 * later tests move and switch objects, then check that the derived state follows at once, with no
 * update in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "test_components.h"

namespace atelier {
namespace {

// Copies the pointers into a vector, which gives a snapshot that can be compared with an expected
// list and does not change when the scene's list does.
std::vector<VirtualCamera*> listedCameras(const Scene& scene) {
    std::vector<VirtualCamera*> out;
    for (VirtualCamera* camera : scene.listed<VirtualCamera>()) out.push_back(camera);
    return out;
}

TEST(SceneListsTest, ListedComponentsFollowAddsCopiesAndReleases) {
    Scene scene;
    GameObject& rig = scene.createObject("rig");
    VirtualCamera& first = rig.addComponent<VirtualCamera>();
    GameObject& child = scene.createObject("child", &rig.transform());
    VirtualCamera& second = child.addComponent<VirtualCamera>();
    child.setActive(false);  // inactive ones are listed too
    EXPECT_EQ(listedCameras(scene), (std::vector<VirtualCamera*>{&first, &second}));
    // Lists are kept apart by type: two VirtualCameras do not make the Camera list non-empty.
    EXPECT_TRUE(scene.listed<Camera>().empty());

    GameObject& copy = scene.instantiate(rig);
    const std::vector<VirtualCamera*> withCopy = listedCameras(scene);
    ASSERT_EQ(withCopy.size(), 4u);
    // The copies are listed behind the two originals, the copied root's camera first, hence index
    // 2.
    EXPECT_EQ(&withCopy[2]->gameObject(), &copy);

    // A destroyed component stays listed until the end-of-frame release, like its object.
    rig.destroyComponent(first);
    scene.destroy(copy);
    EXPECT_EQ(listedCameras(scene).size(), 4u);
    scene.flushDestroyed();
    // Of the 4 listed, first goes by itself and the copied tree takes 2 with it, which leaves
    // second.
    EXPECT_EQ(listedCameras(scene), (std::vector<VirtualCamera*>{&second}));
}

TEST(SceneListsTest, GetComponentTellsListedKindsApart) {
    testing::EventLog log;  // outlives the scene, whose release writes to it
    Scene scene;
    GameObject& object = scene.createObject("object");
    object.addComponent<testing::Recorder>(log, "r");
    Camera& camera = object.addComponent<Camera>();
    EXPECT_EQ(object.getComponent<Camera>(), &camera);
    EXPECT_EQ(object.getComponent<VirtualCamera>(), nullptr);
    EXPECT_EQ(object.getComponents<Camera>(), std::vector<Camera*>{&camera});
    EXPECT_NE(object.getComponent<testing::Recorder>(), nullptr);
}

TEST(SceneListsTest, ActiveInHierarchyFollowsSwitchesAndMoves) {
    Scene scene;
    GameObject& top = scene.createObject("top");
    GameObject& middle = scene.createObject("middle", &top.transform());
    GameObject& leaf = scene.createObject("leaf", &middle.transform());
    GameObject& elsewhere = scene.createObject("elsewhere");
    EXPECT_TRUE(leaf.activeInHierarchy());

    top.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(middle.activeInHierarchy());
    // The move alone makes the leaf active, since its own switch was never off; top, which is
    // still off, no longer counts.
    leaf.transform().setParent(&elsewhere.transform());
    EXPECT_TRUE(leaf.activeInHierarchy());
    elsewhere.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.transform().setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    top.setActive(true);
    EXPECT_TRUE(middle.activeInHierarchy());

    // A copy of an inactive tree is inactive, and switching the copy leaves the original alone.
    GameObject& copy = scene.instantiate(elsewhere);
    EXPECT_FALSE(copy.activeInHierarchy());
    copy.setActive(true);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_FALSE(elsewhere.activeInHierarchy());
}

TEST(SceneListsTest, ComesBeforeIsTheDepthFirstOrder) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    GameObject& a1 = scene.createObject("a1", &a.transform());
    GameObject& a2 = scene.createObject("a2", &a.transform());
    GameObject& a11 = scene.createObject("a11", &a1.transform());
    // A parent precedes its children, and a whole branch precedes the next sibling. This differs
    // from the creation order, which was a, b, a1, a2, a11.
    const std::vector<GameObject*> order{&a, &a1, &a11, &a2, &b};
    // Runs over all 25 pairs, including each object with itself, where i < j is false: the order
    // is strict.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = 0; j < order.size(); ++j)
            EXPECT_EQ(Scene::comesBefore(*order[i], *order[j]), i < j)
                << order[i]->name() << " " << order[j]->name();
    // Roots are ordered by sibling index too, so moving b to the front reverses the result for the
    // two.
    b.transform().setSiblingIndex(0);
    EXPECT_TRUE(Scene::comesBefore(b, a));
}

}  // namespace
}  // namespace atelier
