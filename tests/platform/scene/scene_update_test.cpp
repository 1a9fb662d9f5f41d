/*
 * Checks which components updateComponents visits, in what order, and how it copes with changes
 * made by the components while it runs. Recorders log their updates and call optional hooks,
 * through which the tests spawn, destroy and disable things in the middle of a pass. The frame
 * helper mirrors the expected call order: update first, then release whatever was destroyed.
 */
#include <gtest/gtest.h>

#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "test_components.h"

namespace atelier {
namespace {

using testing::EventLog;
using testing::Recorder;

class SceneUpdateTest : public ::testing::Test {
  protected:
    Recorder& make(const char* name, GameObject* parent = nullptr) {
        GameObject& object = scene.createObject(name, parent ? &parent->transform() : nullptr);
        return object.addComponent<Recorder>(log, name);
    }
    void frame() {
        scene.updateComponents();
        scene.flushDestroyed();
    }
    // Must precede the scene so that it is destroyed later; Recorders still log during the scene's
    // teardown.
    EventLog log;
    Scene scene;
};

TEST_F(SceneUpdateTest, UpdatesEnabledComponentsOnActiveObjectsInCreationOrder) {
    Recorder& root = make("root");
    make("child", &root.gameObject());
    Recorder& disabled = make("disabled");
    Recorder& hidden = make("hidden", &root.gameObject());
    make("later");
    // The two ways of being skipped: here the component's own flag, and on the next line an
    // inactive object.
    disabled.enabled = false;
    hidden.gameObject().setActive(false);
    // Reordering siblings does not change the update order, which follows creation.
    hidden.transform().setSiblingIndex(0);
    root.gameObject().transform().setAsLastSibling();
    log.clear();

    frame();
    EXPECT_EQ(log, (EventLog{"update root", "update child", "update later"}));
}

TEST_F(SceneUpdateTest, ChangesDuringUpdateAreSafe) {
    Recorder& spawner = make("spawner");
    Recorder& victim = make("victim");
    Recorder& selfDestroyer = make("self");
    Recorder& switcher = make("switcher");
    Recorder& switched = make("switched");
    const ObjectRef victimRef(victim.gameObject());
    const Ref<Recorder> selfRef(selfDestroyer);
    int spawned = 0;
    spawner.whenUpdated = [&](Recorder& me) {
        // Limits the changes to the first frame. By the second one the victim has been released,
        // so touching it again would use a dead reference.
        if (spawned++ == 0) {
            // New objects and components start next frame; the victim later in the list is skipped at once.
            Recorder& fresh = make("fresh");
            fresh.gameObject().addComponent<Recorder>(log, "fresh2");
            me.gameObject().addComponent<Recorder>(log, "added");
            scene.destroy(victim.gameObject());
        }
    };
    selfDestroyer.whenUpdated = [&](Recorder& me) { scene.destroy(me.gameObject()); };
    switcher.whenUpdated = [&](Recorder&) { switched.enabled = false; };
    log.clear();

    frame();
    // The victim and the switched component have no update entry because both were stopped before
    // their turn. The self-destroyer finishes its own update and is released in the flush.
    EXPECT_EQ(log, (EventLog{"update spawner", "attach fresh", "attach fresh2", "attach added", "update self",
                             "update switcher", "destroy victim", "destroy self"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(selfRef);

    log.clear();
    frame();
    // The added component runs right after the spawner although it was created after fresh:
    // objects go in creation order, and components stay with their object.
    EXPECT_EQ(log, (EventLog{"update spawner", "update added", "update switcher", "update fresh",
                             "update fresh2"}));
}

TEST_F(SceneUpdateTest, FlushFromInsideAnUpdateDoesNotPullTheRugOut) {
    Recorder& first = make("first");
    Recorder& second = make("second");
    make("third");
    first.whenUpdated = [&](Recorder&) {
        scene.destroy(second.gameObject());
        scene.flushDestroyed();
    };
    log.clear();
    frame();
    // The nested flush releases second at once, before the pass moves on, and the pass must still
    // reach third.
    EXPECT_EQ(log, (EventLog{"update first", "destroy second", "update third"}));
}

}  // namespace
}  // namespace atelier
