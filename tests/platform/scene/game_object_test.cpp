/*
 * Pins down what a GameObject promises about itself and its components: bounded layers, activity
 * that depends on the ancestors, lookups that walk the tree, and exceptions on misuse. Objects
 * come from a Scene local to the test and are linked through their Transforms, so a parent is
 * passed as a transform. The lookup test also attaches Recorders, whose events land in a log
 * compared at the end.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "test_components.h"

namespace atelier {
namespace {

using testing::EventLog;
using testing::Linker;
using testing::Recorder;

TEST(GameObjectTest, BasicsAndLayerRange) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    EXPECT_LT(a.id(), b.id());
    EXPECT_EQ(&a.scene(), &scene);
    EXPECT_EQ(&a.transform().gameObject(), &a);
    a.setName("renamed");
    EXPECT_EQ(a.name(), "renamed");
    a.setLayer(31);
    EXPECT_EQ(a.layer(), 31);
    // 31 is accepted while 32 and -1 throw. A rejected value must leave the stored layer
    // untouched, so the final check still reads 31.
    EXPECT_THROW(a.setLayer(32), std::out_of_range);
    EXPECT_THROW(a.setLayer(-1), std::out_of_range);
    EXPECT_EQ(a.layer(), 31);
}

TEST(GameObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    Scene scene;
    GameObject& root = scene.createObject("root");
    GameObject& middle = scene.createObject("middle", &root.transform());
    GameObject& leaf = scene.createObject("leaf", &middle.transform());
    struct Case {
        bool root, middle, leaf, leafInHierarchy;
    };
    // The last column is the AND of the other three. In the second row the leaf's own switch stays
    // on, so activeSelf is true while activeInHierarchy is false.
    const Case cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const auto& c : cases) {
        root.setActive(c.root);
        middle.setActive(c.middle);
        leaf.setActive(c.leaf);
        EXPECT_EQ(leaf.activeSelf(), c.leaf);
        EXPECT_EQ(leaf.activeInHierarchy(), c.leafInHierarchy);
    }
    // Reparenting out from under an inactive parent activates it again.
    root.setActive(false);
    middle.setActive(true);
    // The last table row left the leaf off, and a leaf that is off itself would stay inactive
    // wherever it moved.
    leaf.setActive(true);
    leaf.transform().setParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
}

TEST(GameObjectTest, ComponentLookupsSearchSelfThenDepthFirst) {
    EventLog log;
    Scene scene;
    GameObject& root = scene.createObject("root");
    GameObject& first = scene.createObject("first", &root.transform());
    GameObject& firstChild = scene.createObject("firstChild", &first.transform());
    GameObject& second = scene.createObject("second", &root.transform());
    Recorder& deep = firstChild.addComponent<Recorder>(log, "deep");
    Recorder& shallow = second.addComponent<Recorder>(log, "shallow");
    Linker& linker = root.addComponent<Linker>();

    EXPECT_EQ(root.getComponent<Linker>(), &linker);
    EXPECT_EQ(root.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponent<Transform>(), &root.transform());
    EXPECT_EQ(&linker.gameObject(), &root);
    EXPECT_EQ(&linker.transform(), &root.transform());
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &deep);
    // The branch under first is walked to its end before second is visited, so the deeper Recorder
    // precedes the shallower one.
    EXPECT_EQ(root.getComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&deep, &shallow}));
    EXPECT_EQ(root.getComponentInChildren<Linker>(), &linker);  // self first

    first.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &shallow);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(root.getComponentsInChildren<Recorder>().size(), 1u);
    // An inactive root hides even its own components from the default search; passing true lifts
    // that filter.
    root.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Linker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Linker>(true), &linker);

    EXPECT_EQ(log, (EventLog{"attach deep", "attach shallow"}));
}

TEST(GameObjectTest, ComponentMisuseIsReported) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    Linker& onB = b.addComponent<Linker>();
    // The component sits on b, so a must refuse it instead of destroying another object's
    // component.
    EXPECT_THROW(a.destroyComponent(onB), std::invalid_argument);
    Linker loose;
    EXPECT_FALSE(loose.isAttached());
    EXPECT_THROW(loose.gameObject(), std::logic_error);
}

}  // namespace
}  // namespace atelier
