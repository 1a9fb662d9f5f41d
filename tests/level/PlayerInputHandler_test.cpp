/*
 * Checks how the input handler turns a pointer into the per-frame values of PlayerInputState:
 * position, enter, out and stay. A scripted finger is the engine's pointer, the handler runs
 * through the engine's service lifecycle, and the tests move the finger, run a frame and read the
 * values or listen to their changes.
 */
#include "level/PlayerInputHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/headless/scripted_pointer_device.h"

namespace atelier {
namespace {

struct InputTest : ::testing::Test {
    Engine engine;
    ScriptedPointerDevice finger;
    PlayerInputState input;
    // The handler is given the engine's pointer before SetUp plugs in the finger, and must still
    // see the finger's input in the frames that follow.
    PlayerInputHandler handler{input, engine.pointer()};
    ServiceLifecycle life;
    void SetUp() override {
        engine.setPointer(&finger);
        life.bind(handler);
        life.initializeAll();
        engine.addLifecycle(life);
    }
    // The members below engine are destroyed before it, so the engine is shut down here while the
    // finger, the handler and the lifecycle still exist.
    void TearDown() override { engine.shutdown(); }
    struct Flags {
        bool enter, out, stay;
        bool operator==(const Flags&) const = default;
    };
    // Enter and out last for a single frame, so they are read straight after it; running two
    // frames at once would hide them.
    Flags frame() {
        engine.runFrame(1.0 / 60.0);
        return {input.HandleEnter.value(), input.HandleOut.value(), input.HandleStay.value()};
    }
};

TEST_F(InputTest, PressHoldReleaseAcrossFrames) {
    finger.press({100, 200});
    EXPECT_EQ(frame(), (Flags{true, false, true}));
    EXPECT_EQ(input.MousePosition.value(), glm::vec3(100, 200, 0));
    finger.moveTo({120, 180});
    EXPECT_EQ(frame(), (Flags{false, false, true}));
    EXPECT_EQ(input.MousePosition.value(), glm::vec3(120, 180, 0));
    finger.release();
    EXPECT_EQ(frame(), (Flags{false, true, false}));
    EXPECT_EQ(frame(), (Flags{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseInOneFrame) {
    finger.press({10, 10});
    finger.release();
    // Both edges are reported though the finger is up again when the frame runs; stay is false
    // because nothing is held any more.
    EXPECT_EQ(frame(), (Flags{true, true, false}));
}

TEST_F(InputTest, SubscriberHearsEnterOncePerPressAndFieldsRefreshInOrder) {
    std::vector<std::string> heard;
    CompositeDisposable subs;
    input.MousePosition.subscribeChanges([&](const glm::vec3&) { heard.push_back("position"); }) |
        addTo(subs);
    input.HandleEnter.subscribeChanges([&](bool v) { heard.push_back(v ? "enter" : "enter off"); }) |
        addTo(subs);
    input.HandleStay.subscribeChanges([&](bool v) { heard.push_back(v ? "stay" : "stay off"); }) |
        addTo(subs);
    finger.press({5, 5});
    frame();
    frame();
    // The position comes first, so a listener to enter already reads the place of the new press.
    // In the second frame only enter changes, so position and stay are not announced again.
    EXPECT_EQ(heard, (std::vector<std::string>{"position", "enter", "stay", "enter off"}));
}

TEST_F(InputTest, ResetClearsPositionAndFlags) {
    finger.press({50, 60});
    frame();
    input.Reset();
    // No frame runs after Reset: the finger is still down, and a frame would read it again.
    EXPECT_EQ(input.MousePosition.value(), glm::vec3(0.0f));
    EXPECT_FALSE(input.HandleEnter.value());
    EXPECT_FALSE(input.HandleStay.value());
}

}  // namespace
}  // namespace atelier
