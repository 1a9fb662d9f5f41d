/*
 * Plays the tutorial's pointing hand on a running game and samples it at chosen moments after the
 * opening. TutorialRun publishes the opening event, keeps the panel and the opening time, and at()
 * moves the clock on to each sample. The game must be started before open(), because the panel is
 * looked up through the engine. The tests cover a press in place, a drag that is closed midway
 * through its rounds, and an opening with no stage camera.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/UITutorialsPanel.h"
#include "screens/stand_in_panels.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

using namespace testing;

using testing::kFrame;

struct TutorialRun {
    GameHarness h;
    // Borrowed from the panel manager, so it must not be used once the close event has been
    // published.
    UITutorialsPanel* panel = nullptr;
    // Engine time at the opening. Since at() advances by the difference from now, its times must
    // rise within a test: at(0.9) followed by at(1.5) runs only 0.6 s.
    double openedAt = 0.0;

    // No frame runs between the publish and the lookup, so this depends on the event opening the
    // panel synchronously.
    void open(Vector3 from, Vector3 to) {
        h.engine.bus().publish(Event_OpenTutorialsPanel{from, to});
        panel = h.engine.panels().get<UITutorialsPanel>(UITutorialsPanel::kName);
        openedAt = h.engine.clock().time();
    }
    // Runs to `t` seconds after the opening.
    void at(double t) { h.advance(openedAt + t - h.engine.clock().time()); }
    Vector3 hand() const { return panel->Gesture()->transform().localPosition(); }
    std::string handSprite() const { return panel->Img_Gesture()->sprite->name; }
};

TEST(UITutorialsPanel, CoincidingPointsPressInPlaceOverAndOver) {
    TutorialRun run;
    bootToMainScene(run.h);
    const Vector3 point(0.0f, 101.0f, 0.0f);
    run.open(point, point);
    ASSERT_TRUE(run.panel);
    EXPECT_TRUE(run.panel->touchEnabled() == false) << "the hint never takes the finger";

    run.at(0.9);
    EXPECT_EQ(run.hand(), UITutorialsPanel::kOutOfSight) << "out of sight for the first second";
    // The hand appears at the 1 s mark; two extra frames keep the sample off that exact edge.
    run.at(1.0 + 2 * kFrame);
    ASSERT_TRUE(run.panel->m_startPointUI.has_value());
    const glm::vec2 start = *run.panel->m_startPointUI;
    EXPECT_EQ(*run.panel->m_endPointUI, start);
    EXPECT_EQ(run.hand(), Vector3(start, 0.0f));
    EXPECT_EQ(run.handSprite(), "小手-1");
    EXPECT_EQ(run.panel->Img_Light()->transform().localScale(), Vector3(0.0f));
    // The point is on the model, so inside the screen.
    const glm::vec2 half = run.h.engine.panels().canvas().size() * 0.5f;
    EXPECT_LT(std::abs(start.x), half.x);
    EXPECT_LT(std::abs(start.y), half.y);

    run.at(1.3 + 2 * kFrame);
    EXPECT_EQ(run.handSprite(), "小手-2") << "pressing";
    // No drag: 0 s of move plus the 0.2 s wait, then out of sight for 0.5 s.
    run.at(1.5 + 0.1);
    EXPECT_EQ(run.hand(), Vector3(start, 0.0f));
    run.at(1.7 + 2 * kFrame);
    EXPECT_EQ(run.hand(), UITutorialsPanel::kOutOfSight);
    run.at(2.2 + 2 * kFrame);
    EXPECT_EQ(run.hand(), Vector3(start, 0.0f)) << "the next round";
    EXPECT_EQ(run.handSprite(), "小手-1");
}

TEST(UITutorialsPanel, DragsFromStartToEndAndStopsItsTweensOnClose) {
    TutorialRun run;
    bootToMainScene(run.h);
    run.open({-0.3f, 100.8f, 0.0f}, {0.3f, 101.4f, 0.0f});
    run.at(1.0 + 2 * kFrame);
    const glm::vec2 from = *run.panel->m_startPointUI, to = *run.panel->m_endPointUI;
    const double drag = UITutorialsPanel::DragDuration(from, to);
    ASSERT_GT(drag, 0.2);
    EXPECT_LT(drag, 3.0) << "a drag a player can follow";

    // Movement starts 1.5 s after the opening, so a drag of 1 s would be sampled at 2.0 s, halfway
    // along.
    run.at(1.5 + drag * 0.5);
    const glm::vec2 midway(run.hand());
    EXPECT_GT(glm::distance(midway, from), 1.0f);
    EXPECT_GT(glm::distance(midway, to), 1.0f);
    // The extra 0.1 s falls inside the 0.2 s wait at the end point, before the hand is hidden
    // again.
    run.at(1.5 + drag + 0.1);
    EXPECT_LT(glm::distance(glm::vec2(run.hand()), to), 0.01f);

    // Both transforms are fetched before the close, while the panel exists; afterwards only their
    // addresses serve, as keys for counting tweens.
    Transform& light = run.panel->Img_Light()->transform();
    Transform& gesture = run.panel->Gesture()->transform();
    EXPECT_GT(run.h.engine.tweens().countTarget(&light), 0) << "the glow pulses";
    run.h.engine.bus().publish(Event_CloseTutorialsPanel{});
    EXPECT_EQ(run.h.engine.tweens().countTarget(&light), 0);
    EXPECT_EQ(run.h.engine.tweens().countTarget(&gesture), 0);
    EXPECT_FALSE(run.h.engine.panels().get(UITutorialsPanel::kName));
}

TEST(UITutorialsPanel, WithoutACameraTheHandStaysHidden) {
    TutorialRun run;
    run.h.start();
    run.h.frames(2);  // the loading screen is up; the stage and its camera are not
    run.open({0, 101, 0}, {1, 101, 0});
    run.at(1.9);
    // The empty point matters as well as the position, since the hand is also out of sight between
    // rounds.
    EXPECT_FALSE(run.panel->m_startPointUI.has_value());
    EXPECT_EQ(run.hand(), UITutorialsPanel::kOutOfSight);
}

}  // namespace
}  // namespace atelier
