/*
 * Covers instantiate, which copies an object tree within a scene or into another one. The fixture
 * builds a template in one scene, with a Linker holding handles and a raw pointer into the tree
 * plus one handle outside it. The tests then copy the template and check three things: the values
 * carried over, where the copied references point, and which pose is kept under a parent. Parts
 * already marked for destruction are not copied. The last test checks the handle types on their
 * own.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/trace/trace_fields.h"
#include "test_components.h"

namespace atelier {
namespace {

using testing::EventLog;
using testing::Linker;
using testing::Recorder;
using testing::sameRotation;
using testing::vectorNear;

// The trace writer leaves handles out by their element_type.
static_assert(OmittedFromTrace<ObjectRef>);
// These are compile-time checks, so a handle type that stopped satisfying the condition would
// break the build and not just a test run.
static_assert(OmittedFromTrace<Ref<Transform>>);
static_assert(OmittedFromTrace<Ref<Recorder>>);

// The template lives in library and most copies go to world, so the two scene sizes show
// separately what was added and what stayed. The members original and elsewhere point to objects
// owned by library.
class InstantiateTest : public ::testing::Test {
  protected:
    // A small template: body -> (head -> hat), (hand); the body's linker points into its own tree and
    // outside.
    void SetUp() override {
        GameObject& body = library.createObject("Body");
        body.setLayer(8);
        body.setActive(false);  // templates sit inactive
        body.transform().setLocalPosition({1, 2, 3});
        body.transform().setLocalEulerAngles({0, 90, 0});
        body.transform().setLocalScale({2, 2, 2});
        GameObject& head = library.createObject("Head", &body.transform());
        head.transform().setLocalPosition({0, 1, 0});
        GameObject& hat = library.createObject("Hat", &head.transform());
        hat.setLayer(5);
        // Switched off on purpose: a copy that merely default-constructed its components could
        // lose this flag.
        hat.addComponent<Recorder>(log, "hat").enabled = false;
        library.createObject("Hand", &body.transform()).setActive(false);
        // Sits beside Body as a separate root, so copying Body does not include it.
        elsewhere = &library.createObject("Elsewhere");

        Linker& linker = body.addComponent<Linker>();
        linker.counter = 7;
        linker.target = head;
        linker.targetTransform = hat.transform();
        linker.recorder = *hat.getComponent<Recorder>();
        linker.outside = *elsewhere;
        // A plain pointer, not a handle, so the remapping has to cover this kind of reference as
        // well.
        linker.rawTransform = &head.transform();
        original = &body;
        log.clear();
    }

    // Declared before both scenes and therefore destroyed after them, since Recorders write to it
    // while a scene is torn down.
    EventLog log;
    Scene library;
    Scene world;
    GameObject* original = nullptr;
    GameObject* elsewhere = nullptr;
};

TEST_F(InstantiateTest, CopiesTheWholeTreeIntoAnotherScene) {
    GameObject& copy = world.instantiate(*original);
    EXPECT_EQ(&copy.scene(), &world);
    // Body, Head, Hat and Hand make 4; library keeps those plus Elsewhere, which makes 5.
    EXPECT_EQ(world.size(), 4u);
    EXPECT_EQ(library.size(), 5u);
    EXPECT_EQ(world.roots(), (std::vector<GameObject*>{&copy}));
    EXPECT_EQ(copy.name(), "Body");
    EXPECT_EQ(copy.layer(), 8);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(vectorNear(copy.transform().localPosition(), {1, 2, 3}));
    EXPECT_TRUE(vectorNear(copy.transform().localScale(), {2, 2, 2}));
    EXPECT_TRUE(sameRotation(copy.transform().localRotation(), eulerToRotation({0, 90, 0})));

    Transform* hat = copy.transform().find("Head/Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->gameObject().layer(), 5);
    EXPECT_FALSE(copy.transform().find("Hand")->gameObject().activeSelf());
    // Head is child 0 and Hand child 1, so the copy keeps the sibling order.
    EXPECT_EQ(copy.transform().child(1).gameObject().name(), "Hand");

    Recorder* recorder = hat->gameObject().getComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_NE(recorder, original->transform().find("Head/Hat")->gameObject().getComponent<Recorder>());
    EXPECT_FALSE(recorder->enabled);
    EXPECT_EQ(&recorder->gameObject(), &hat->gameObject());
    // Attaching runs for the copied Recorder although it is disabled and its tree is inactive.
    EXPECT_EQ(log, (EventLog{"attach hat"}));
}

TEST_F(InstantiateTest, ReferencesIntoTheTreeFollowTheCopy) {
    GameObject& copy = world.instantiate(*original);
    Linker* linker = copy.getComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    GameObject& head = copy.transform().find("Head")->gameObject();
    Transform& hat = *copy.transform().find("Head/Hat");
    EXPECT_EQ(linker->counter, 7);
    EXPECT_EQ(linker->target.get(), &head);
    EXPECT_EQ(linker->attachedWithTarget, &head);  // onAttach ran after the remap
    EXPECT_EQ(linker->targetTransform.get(), &hat);
    EXPECT_EQ(linker->recorder.get(), hat.gameObject().getComponent<Recorder>());
    EXPECT_EQ(linker->rawTransform, &head.transform());
    EXPECT_EQ(linker->outside.get(), elsewhere);  // pointed outside the copied tree: left alone

    // The copy's handles follow the copy's life, not the original's.
    const ObjectRef copiedTarget = linker->target;
    world.destroy(copy);
    world.flushDestroyed();
    EXPECT_FALSE(copiedTarget);
    EXPECT_EQ(original->getComponent<Linker>()->target.get(),
              &original->transform().find("Head")->gameObject());
    EXPECT_EQ(world.size(), 0u);
}

TEST_F(InstantiateTest, UnderAParentKeepsLocalOrWorldValues) {
    // Position, rotation and scale all differ from the identity, so keeping local values and
    // keeping the world pose give visibly different results.
    GameObject& holder = world.createObject("Holder");
    holder.transform().setLocalPosition({10, 0, 0});
    holder.transform().setLocalEulerAngles({0, 0, 90});
    holder.transform().setLocalScale({0.5f, 0.5f, 0.5f});

    GameObject& local = world.instantiate(*original, &holder.transform());
    EXPECT_EQ(local.transform().parent(), &holder.transform());
    // Local values are carried over as they are, so exact equality is expected here, whereas the
    // world-pose checks below allow for rounding.
    EXPECT_EQ(local.transform().localPosition(), original->transform().localPosition());
    EXPECT_EQ(local.transform().localRotation(), original->transform().localRotation());
    EXPECT_EQ(local.transform().localScale(), original->transform().localScale());

    // Keeping the world pose: the head of the copy sits where the template's head sits.
    GameObject& kept = world.instantiate(*original, &holder.transform(), true);
    const Transform& templateHead = *original->transform().find("Head");
    const Transform& keptHead = *kept.transform().find("Head");
    // The local values must be recomputed against the holder. For scale, the template body has 2
    // and the holder 0.5, so the copied body needs a local scale of 4 to come out at 2 again.
    EXPECT_TRUE(vectorNear(keptHead.position(), templateHead.position()));
    EXPECT_TRUE(sameRotation(keptHead.rotation(), templateHead.rotation()));
    EXPECT_TRUE(vectorNear(keptHead.lossyScale(), templateHead.lossyScale()));

    // A child copied out to the root keeps its world pose too.
    GameObject& loose = world.instantiate(templateHead.gameObject());
    EXPECT_EQ(loose.transform().parent(), nullptr);
    // The template head is at (1, 4, 3) in the world: the body's (1, 2, 3) plus the offset (0, 1,
    // 0) doubled by its scale, which a turn about y leaves alone. Copying the local position would
    // have given (0, 1, 0).
    EXPECT_TRUE(vectorNear(loose.transform().position(), templateHead.position()));

    // This parent belongs to library while the copy is being made in world, and a tree cannot span
    // two scenes.
    EXPECT_THROW(world.instantiate(*original, &elsewhere->transform()), std::invalid_argument);
}

TEST_F(InstantiateTest, PartsMarkedForDestructionAreLeftOut) {
    GameObject& hand = original->transform().find("Hand")->gameObject();
    library.destroy(hand);
    // The body is inactive, so without true the search would return null and the dereference would
    // be invalid.
    Recorder& hatRecorder = *original->getComponentInChildren<Recorder>(true);
    hatRecorder.gameObject().destroyComponent(hatRecorder);

    GameObject& copy = world.instantiate(*original);
    EXPECT_EQ(copy.transform().find("Hand"), nullptr);
    EXPECT_EQ(copy.getComponentInChildren<Recorder>(true), nullptr);
    // The linker's handle to the recorder still points at the original, which is still alive this frame.
    EXPECT_EQ(copy.getComponent<Linker>()->recorder.get(), &hatRecorder);
    // Flushing library empties a handle held by an object in world, so handles track their target
    // across scenes.
    library.flushDestroyed();
    EXPECT_FALSE(copy.getComponent<Linker>()->recorder);
}

TEST_F(InstantiateTest, CopyingATreeIntoItself) {
    GameObject& body = *original;
    GameObject& copy = library.instantiate(body, &body.transform());
    EXPECT_EQ(copy.transform().parent(), &body.transform());
    // Head, Hand and the new copy make 3.
    EXPECT_EQ(body.transform().childCount(), 3u);
    EXPECT_EQ(copy.transform().childCount(), 2u);  // the copy does not contain itself
    // Original and copy now share a scene, yet the reference still leads to the copy's own Head.
    EXPECT_EQ(copy.getComponent<Linker>()->target.get(), &copy.transform().find("Head")->gameObject());
}

TEST(ObjectRefTest, EmptyEqualAndSafe) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    const ObjectRef empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    // Equality depends on the object referred to, not on the handle instance.
    EXPECT_EQ(ObjectRef(a), ObjectRef(a));
    EXPECT_FALSE(ObjectRef(a) == ObjectRef(b));
    EXPECT_EQ(ObjectRef(a)->name(), "a");
    const Ref<Transform> transform(b.transform());
    EXPECT_EQ(&(*transform), &b.transform());
    EXPECT_FALSE(Ref<Linker>());
    Linker loose;
    EXPECT_FALSE(Ref<Linker>(loose));  // nothing to track for a component that was never attached
}

}  // namespace
}  // namespace atelier
