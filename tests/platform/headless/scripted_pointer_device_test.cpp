/*
 * Checks how scripted pointer actions turn into frames: actions are queued on the device,
 * refresh() folds everything queued into one frame, and current() returns that frame until the
 * next refresh. A table of cases drives this loop frame by frame, and a separate test looks at the
 * state between queueing and refreshing.
 */
#include "platform/headless/scripted_pointer_device.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace atelier {
namespace {

struct Expected {
    glm::vec2 position;
    // The edges and the state are independent: a tap inside one frame sets both edges yet ends up,
    // and a lift followed by a press sets both and ends down.
    bool wentDown, wentUp, isDown;
};

// Each case: actions queued before each refresh, and the frame each refresh must give.
struct Case {
    const char* name;
    // One entry for each refresh; several actions for the same frame are joined with all().
    std::vector<std::function<void(ScriptedPointerDevice&)>> beforeFrame;
    std::vector<Expected> frames;
};

// This and the helpers below only build an action; nothing reaches a device until the test loop
// calls it.
auto press(float x, float y) {
    return [=](ScriptedPointerDevice& d) { d.press({x, y}); };
}
auto moveTo(float x, float y) {
    return [=](ScriptedPointerDevice& d) { d.moveTo({x, y}); };
}
auto release() {
    return [](ScriptedPointerDevice& d) { d.release(); };
}
auto nothing() {
    return [](ScriptedPointerDevice&) {};
}
// Runs its steps in order without a refresh between them, so they land in a single frame.
auto all(std::vector<std::function<void(ScriptedPointerDevice&)>> steps) {
    return [=](ScriptedPointerDevice& d) {
        for (const auto& step : steps) step(d);
    };
}

TEST(ScriptedPointerDeviceTest, FrameSemantics) {
    const std::vector<Case> cases = {
        {"tap within one frame",
         {all({press(10, 20), release()}), nothing()},
         {{{10, 20}, true, true, false}, {{10, 20}, false, false, false}}},
        {"hold, drag, lift",
         {press(1, 2), moveTo(5, 6), nothing(), release()},
         {{{1, 2}, true, false, true},
          {{5, 6}, false, false, true},
          {{5, 6}, false, false, true},
          {{5, 6}, false, true, false}}},
        {"lift, then down again in one frame stays down",
         {press(0, 0), all({release(), press(7, 7)})},
         {{{0, 0}, true, false, true}, {{7, 7}, true, true, true}}},
        {"moves without a press only move",
         {all({moveTo(3, 3), moveTo(4, 9)})},
         {{{4, 9}, false, false, false}}},
        {"release while up and press while down are not edges",
         {release(), press(2, 2), press(8, 8)},
         {{{0, 0}, false, false, false}, {{2, 2}, true, false, true}, {{8, 8}, false, false, true}}},
    };
    for (const Case& c : cases) {
        // A fresh device for each case starts up and at (0, 0), which the case beginning with a
        // release relies on.
        ScriptedPointerDevice device;
        // The loop counts by frames but also indexes beforeFrame, so a table row with uneven lists
        // must stop here.
        ASSERT_EQ(c.beforeFrame.size(), c.frames.size()) << c.name;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            c.beforeFrame[i](device);
            device.refresh();
            const PointerFrame& f = device.current();
            const Expected& e = c.frames[i];
            const std::string where = std::string(c.name) + ", frame " + std::to_string(i);
            EXPECT_EQ(f.position, e.position) << where;
            EXPECT_EQ(f.wentDown, e.wentDown) << where;
            EXPECT_EQ(f.wentUp, e.wentUp) << where;
            EXPECT_EQ(f.isDown, e.isDown) << where;
        }
    }
}

TEST(ScriptedPointerDeviceTest, QueuedActionsWaitForTheNextRefresh) {
    ScriptedPointerDevice device;
    device.press({30, 40});
    EXPECT_FALSE(device.current().isDown);
    // pendingDown() already takes the queued press into account, while current() still shows the
    // old frame.
    EXPECT_TRUE(device.pendingDown());
    device.refresh();
    device.release();
    // The release came after the refresh, so the frame still says down although pendingDown() has
    // already turned false.
    EXPECT_TRUE(device.current().isDown);
    EXPECT_FALSE(device.pendingDown());
}

}  // namespace
}  // namespace atelier
