/*
 * Checks the two-step destruction of objects and components: destroy marks them, and
 * flushDestroyed later releases them, runs onDestroy and empties the handles. Recorders write to a
 * shared log, so the tests can compare the exact release order, which is children before their
 * parent. Until the flush, marked objects can still be found, counted and even rescued by moving
 * them elsewhere. Tearing down a whole scene is held to the same order.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "test_components.h"

namespace atelier {
namespace {

using testing::EventLog;
using testing::Linker;
using testing::Recorder;

class SceneDestroyTest : public ::testing::Test {
  protected:
    // Gives the object a Recorder with the object's own name as label, so a log entry such as
    // "destroy child" identifies the object being released.
    GameObject& make(const char* name, GameObject* parent = nullptr) {
        GameObject& object = scene.createObject(name, parent ? &parent->transform() : nullptr);
        object.addComponent<Recorder>(log, name);
        return object;
    }
    EventLog log;  // outlives the scene, which logs while it tears down
    Scene scene;
};

TEST_F(SceneDestroyTest, DestroyIsDeferredUntilTheFlush) {
    GameObject& parent = make("parent");
    GameObject& child = make("child", &parent);
    GameObject& grandchild = make("grandchild", &child);
    GameObject& sibling = make("sibling", &parent);
    GameObject& other = make("other");
    const ObjectRef parentRef(parent);
    const ObjectRef grandchildRef(grandchild);
    const Ref<Transform> childTransform(child.transform());
    const Ref<Recorder> grandchildRecorder(*grandchild.getComponent<Recorder>());
    // Drops the attach entries written by make, so that what follows in the log comes from
    // destruction alone.
    log.clear();

    scene.destroy(parent);
    scene.destroy(parent);  // twice is harmless
    // Still all there for the rest of the frame.
    EXPECT_TRUE(parent.isDestroyed());
    // The grandchild was never passed to destroy; it counts as destroyed because an ancestor is
    // marked.
    EXPECT_TRUE(grandchild.isDestroyed());
    EXPECT_FALSE(other.isDestroyed());
    EXPECT_EQ(scene.size(), 5u);
    EXPECT_EQ(scene.find("grandchild"), &grandchild);
    EXPECT_EQ(parentRef.get(), &parent);
    EXPECT_TRUE(grandchildRecorder);
    EXPECT_TRUE(log.empty());

    scene.flushDestroyed();
    // Children go first, in sibling order, and the parent last. Each name appears once although
    // destroy was called twice on the parent.
    EXPECT_EQ(log, (EventLog{"destroy grandchild", "destroy child", "destroy sibling", "destroy parent"}));
    EXPECT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&other}));
    EXPECT_EQ(scene.find("grandchild"), nullptr);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(parentRef.get(), nullptr);
    EXPECT_EQ(grandchildRef.get(), nullptr);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(grandchildRecorder.get(), nullptr);
    // Once its object is gone, a handle compares equal to one that never pointed anywhere.
    EXPECT_EQ(parentRef, ObjectRef());

    scene.flushDestroyed();  // nothing more to do
    EXPECT_EQ(log.size(), 4u);
    (void)sibling;
}

TEST_F(SceneDestroyTest, ChildMovedOutBeforeTheFlushSurvives) {
    GameObject& parent = make("parent");
    GameObject& child = make("child", &parent);
    scene.destroy(parent);
    EXPECT_TRUE(child.isDestroyed());
    // The mark sits on the parent, so leaving its subtree is enough to clear the child's destroyed
    // state. The move has to happen before the flush.
    child.transform().setParent(nullptr);
    EXPECT_FALSE(child.isDestroyed());
    scene.flushDestroyed();
    EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&child}));
}

TEST_F(SceneDestroyTest, DestroyChildrenKeepsTheParent) {
    GameObject& parent = make("parent");
    make("a", &parent);
    make("b", &parent);
    scene.destroyChildren(parent.transform());
    EXPECT_EQ(parent.transform().childCount(), 2u);
    scene.flushDestroyed();
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_FALSE(parent.isDestroyed());
    EXPECT_EQ(scene.size(), 1u);
}

TEST_F(SceneDestroyTest, OnDestroyMayDestroyAndCreateMore) {
    GameObject& first = make("first");
    GameObject& second = make("second");
    make("third", &second);
    // The hook runs in the middle of a flush. It marks an object that was not part of that flush,
    // and adds a new root while the scene is releasing others.
    first.getComponent<Recorder>()->whenDestroyed = [this, &second](Recorder&) {
        scene.destroy(second);
        scene.createObject("leftover");
        scene.flushDestroyed();  // a nested flush request is taken care of by the running one
    };
    scene.destroy(first);
    log.clear();
    scene.flushDestroyed();
    // The outer flush keeps going until the newly marked tree is released too, third before its
    // parent second. The unmarked leftover survives.
    EXPECT_EQ(log, (EventLog{"destroy first", "destroy third", "destroy second"}));
    ASSERT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.roots()[0]->name(), "leftover");
}

TEST_F(SceneDestroyTest, DestroyComponentIsDeferredToo) {
    GameObject& object = make("object");
    Linker& linker = object.addComponent<Linker>();
    const Ref<Linker> linkerRef(linker);
    Recorder& recorder = *object.getComponent<Recorder>();
    const Ref<Recorder> recorderRef(recorder);
    log.clear();

    object.destroyComponent(recorder);
    object.destroyComponent(recorder);
    EXPECT_EQ(object.getComponent<Recorder>(), &recorder);
    EXPECT_TRUE(recorderRef);
    scene.flushDestroyed();
    // The entry carries the Recorder's label, which equals the object's name; the object itself
    // stays, along with its Linker.
    EXPECT_EQ(log, (EventLog{"destroy object"}));
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(linkerRef.get(), &linker);

    // A destroyed component no longer updates, and onDestroy does not run a second time with the scene.
    scene.updateComponents();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SceneDestroyTest, ForeignObjectsAreRejected) {
    Scene other;
    GameObject& stranger = other.createObject("stranger");
    // A scene accepts only its own objects. The refusal must come before any marking, which the
    // last check confirms on the stranger.
    EXPECT_THROW(scene.destroy(stranger), std::invalid_argument);
    EXPECT_THROW(scene.destroyChildren(stranger.transform()), std::invalid_argument);
    EXPECT_FALSE(stranger.isDestroyed());
}

TEST(SceneLifetimeTest, DestroyingTheSceneRunsOnDestroyAndEmptiesHandles) {
    // The log and both handles are declared outside the block so that they outlive the scene and
    // can be inspected after its destructor has run.
    EventLog log;
    ObjectRef rootRef;
    Ref<Recorder> leafRef;
    {
        Scene scene;
        GameObject& root = scene.createObject("root");
        root.addComponent<Recorder>(log, "root");
        GameObject& leaf = scene.createObject("leaf", &root.transform());
        leafRef = leaf.addComponent<Recorder>(log, "leaf");
        scene.createObject("second").addComponent<Recorder>(log, "second");
        rootRef = root;
        log.clear();
    }
    // Roots are torn down in order, each with its descendants first: leaf before root, then
    // second.
    EXPECT_EQ(log, (EventLog{"destroy leaf", "destroy root", "destroy second"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(leafRef);
}

}  // namespace
}  // namespace atelier
