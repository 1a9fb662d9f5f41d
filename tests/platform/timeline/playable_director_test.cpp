/*
 * Plays small timelines and checks the clock, the marker signals and what the tracks do to their
 * targets. A director moves its clock by frame or by setTime(), poses the targets of its tracks,
 * and sends the markers it passed to a signal receiver on its own object. Most tests share a
 * fixture with one director, a log of received signals and a four-second timeline. Many set the
 * root speed to zero so that setTime() alone moves the clock. The last two tests stand apart: one
 * feeds a timeline clock by hand, the other lets a camera track take over a camera brain.
 */
#include "platform/timeline/playable_director.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <string>
#include <vector>

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/timeline/signal_receiver.h"

namespace atelier {
namespace {

using testing::kFrame;

// Writes down every signal with the clock it arrived at.
class SignalLog : public SignalReceiver {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<SignalLog>(*this); }
    // The director is looked up when a signal arrives, since the fixture adds this component
    // before the director. The object must have one by then, because the result is used without a
    // null check.
    void receive(std::string_view signal) override {
        names.emplace_back(signal);
        times.push_back(gameObject().getComponent<PlayableDirector>()->time());
    }
    std::vector<std::string> names;
    std::vector<double> times;
};

// A 4 s timeline that moves "Blade" from x 0 to x 4, shows "Spark" from 1 to 2 s, and has markers at
// 0.5, 1, 1.0 (a second one at the same moment), 2.5 and 4 s (given out of order).
std::shared_ptr<TimelineAsset> sampleTimeline() {
    // Each call builds a new asset, so a test may change its own without touching another's.
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = 4.0;
    TransformTrack move;
    move.target = "Blade";
    move.position.keys = {{0.0, {0, 0, 0}}, {4.0, {4, 0, 0}}};
    // The track keeps Euler angles, so 0 to 360 is one full turn at 90 degrees a second, although
    // both ends are the same orientation. With x going from 0 to 4, the pose at 1.5 s is x 1.5 and
    // yaw 135.
    move.rotation.keys = {{0.0, {0, 0, 0}}, {4.0, {0, 360, 0}}};
    asset->transformTracks.push_back(move);
    // The target is a path that starts below the director's object: Blade is its child and Spark
    // is Blade's child.
    asset->activationTracks.push_back({"Blade/Spark", {{1.0, 2.0}}});
    asset->markers = {{2.5, "c"}, {0.5, "a"}, {1.0, "b1"}, {1.0, "b2"}, {4.0, "end"}};
    return asset;
}

struct DirectorTest : ::testing::Test {
    DirectorTest() {
        GameObject& root = engine.scene().createObject("Timeline");
        GameObject& blade = engine.scene().createObject("Blade", &root.transform());
        spark = &engine.scene().createObject("Spark", &blade.transform());
        // The local reference hides the member of the same name, so the member needs this->.
        this->blade = &blade.transform();
        log = &root.addComponent<SignalLog>();
        director = &root.addComponent<PlayableDirector>();
        director->asset = sampleTimeline();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }

    Engine engine{1};
    Transform* blade = nullptr;
    GameObject* spark = nullptr;
    SignalLog* log = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(DirectorTest, DoesNotPlayOnAwakeAndStandsStillAtSpeedZero) {
    frames(10);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    director->play();
    // Speed zero is not the same as stopped: the director still counts as playing, but its clock
    // gets no time.
    director->setRootSpeed(0.0);
    frames(30);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_FLOAT_EQ(blade->localPosition().x, 0.0f);
    EXPECT_TRUE(log->names.empty());
}

// At any speed every marker fires exactly once, in time order, once the clock has reached it, and the
// clock holds at the end with the last frame applied.
TEST_F(DirectorTest, MarkersFireOnceInOrderAtEverySpeedAndTheEndHolds) {
    for (double speed : {0.25, 1.0, 3.0, 50.0, 1000.0}) {
        SCOPED_TRACE(speed);
        // The order matters. Going back to zero rearms the markers of the last round, and the log
        // is emptied after that but before play(), which may itself send signals.
        director->stop();
        director->setTime(0.0);
        log->names.clear();
        log->times.clear();
        director->setRootSpeed(speed);
        director->play();
        // The frames the timeline needs at this speed, plus five to spare. At 0.25 that is about
        // 960 + 5; at 1000 the division gives 0 and five frames remain, the first of which alone
        // carries the clock far past the end.
        frames(static_cast<int>(4.0 / (speed * kFrame)) + 5);
        EXPECT_EQ(log->names, (std::vector<std::string>{"a", "b1", "b2", "c", "end"}));
        const std::vector<double> at = {0.5, 1.0, 1.0, 2.5, 4.0};
        // Not an equality, because a frame moves the clock first and may carry it beyond the
        // marker before the signal goes out.
        for (std::size_t i = 0; i < log->times.size(); ++i) EXPECT_GE(log->times[i], at[i]);
        EXPECT_DOUBLE_EQ(director->time(), 4.0);
        EXPECT_TRUE(director->isPlaying());
        EXPECT_NEAR(blade->localPosition().x, 4.0f, 1e-5f);
        // More frames at the held end must not send "end" again.
        frames(20);
        EXPECT_EQ(log->names.size(), 5u);
    }
}

TEST_F(DirectorTest, SettingTheClockForwardFiresWhatItPassesAndBackRearms) {
    struct Case {
        double from, to;
        std::vector<std::string> fired;
    };
    // A marker lying exactly on the new time counts as reached: 0.5 fires "a" and 0.4 doesn't. The
    // starting time works the other way, so from 0.6 the marker at 0.5 is already behind.
    const std::vector<Case> cases = {
        {0.0, 0.4, {}},
        {0.0, 0.5, {"a"}},
        {0.0, 1.0, {"a", "b1", "b2"}},
        {0.0, 3.0, {"a", "b1", "b2", "c"}},
        {0.6, 4.0, {"b1", "b2", "c", "end"}},
        {3.0, 1.0, {"b1", "b2"}},  // back before the markers at 1 s: they fire again when reached
        {2.0, 2.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        director->stop();
        director->setRootSpeed(0.0);
        director->setTime(0.0);
        director->play();
        director->setTime(c.from);
        // Moving to the starting time sends signals too. Emptying the log here leaves just those
        // caused by the second move.
        log->names.clear();
        director->setTime(c.to);
        frames(2);
        EXPECT_EQ(log->names, c.fired);
        EXPECT_DOUBLE_EQ(director->time(), c.to);
    }
}

TEST_F(DirectorTest, AStoppedDirectorSendsWhatASetPassedWhenItPlaysAgain) {
    director->play();
    director->setRootSpeed(1.0);
    frames(6);
    director->stop();
    director->setTime(2.0);
    frames(5);
    EXPECT_TRUE(log->names.empty());
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    director->play();
    // No frame runs between play() and this check, so the waiting signals must go out inside
    // play() itself.
    EXPECT_EQ(log->names, (std::vector<std::string>{"a", "b1", "b2"}));
    EXPECT_DOUBLE_EQ(director->rootSpeed(), 1.0);  // the speed outlives a stop
}

TEST_F(DirectorTest, TracksPoseAndShowTheirTargets) {
    director->setRootSpeed(0.0);
    director->play();
    struct Case {
        double at;
        float x, yaw;
        bool spark;
    };
    // Nothing runs a frame in this loop, so setTime() has to apply the tracks at once. The row at
    // 2.0 shows that an activation range leaves out its end: Spark is shown from 1 s and hidden
    // again at exactly 2 s.
    for (const Case& c : std::vector<Case>{{0.5, 0.5f, 45.0f, false},
                                           {1.5, 1.5f, 135.0f, true},
                                           {2.0, 2.0f, 180.0f, false},
                                           {3.5, 3.5f, 315.0f, false}}) {
        director->setTime(c.at);
        EXPECT_NEAR(blade->localPosition().x, c.x, 1e-5f);
        EXPECT_NEAR(director->asset->transformTracks[0].rotation.sample(c.at).y, c.yaw, 1e-4f);
        EXPECT_EQ(spark->activeSelf(), c.spark) << c.at;
    }
}

TEST_F(DirectorTest, LoopStartsOverAndNoneStopsAtTheEnd) {
    director->wrapMode = DirectorWrapMode::Loop;
    director->setRootSpeed(2.0);
    director->play();
    // 140 frames at double speed make 4.67 s, which wraps to 0.67 s. That is past "a" at 0.5 but
    // short of the markers at 1 s, so just "a" comes a second time.
    frames(140);  // 4.67 s of clock: one full pass and a bit
    EXPECT_EQ(log->names, (std::vector<std::string>{"a", "b1", "b2", "c", "end", "a"}));
    EXPECT_LT(director->time(), 1.0);

    director->setRootSpeed(0.0);
    director->setTime(3.9);
    director->wrapMode = DirectorWrapMode::None;
    // The jump to 3.9 passed the markers at 1 and 2.5 s, and they are dropped here. Ten frames at
    // double speed then add 0.33 s, enough to cross the end.
    log->names.clear();
    director->setRootSpeed(2.0);
    frames(10);
    EXPECT_EQ(log->names, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(DirectorTest, AStopFromAMarkerEndsTheSending) {
    struct Stopper : SignalReceiver {
        std::unique_ptr<Component> clone() const override { return std::make_unique<Stopper>(*this); }
        void receive(std::string_view signal) override {
            got.emplace_back(signal);
            gameObject().getComponent<PlayableDirector>()->stop();
        }
        std::vector<std::string> got;
    };
    GameObject& root = engine.scene().createObject("Other");
    auto& stopper = root.addComponent<Stopper>();
    auto& other = root.addComponent<PlayableDirector>();
    other.asset = sampleTimeline();
    other.play();
    // The move passes four markers, "a", "b1", "b2" and "c". The receiver stops the director on
    // the first, and the other three must not follow.
    other.setTime(3.0);
    EXPECT_EQ(stopper.got, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(other.isPlaying());
}

TEST(TimelineClockTest, FollowsTheAudioClockOnlyWhenAskedAndGiven) {
    TimelineClock clock;
    // With no audio clock set, the audio mode falls back on the frame time it is given.
    EXPECT_DOUBLE_EQ(clock.advance(DirectorUpdateMode::DspClock, 0.016), 0.016);
    double audio = 10.0;
    clock.setAudioClock([&audio] { return audio; });
    EXPECT_DOUBLE_EQ(clock.advance(DirectorUpdateMode::GameTime, 0.016), 0.016);
    // The first reading just sets the starting point. Without that, the timeline would leap by the
    // 10 s already on the audio clock.
    EXPECT_DOUBLE_EQ(clock.advance(DirectorUpdateMode::DspClock, 0.016), 0.0);  // first look
    audio = 10.25;
    EXPECT_DOUBLE_EQ(clock.advance(DirectorUpdateMode::DspClock, 0.016), 0.25);
    audio = 10.0;  // a clock that runs back never moves the timeline back
    EXPECT_DOUBLE_EQ(clock.advance(DirectorUpdateMode::DspClock, 0.016), 0.0);
}

TEST(CameraShotTrackTest, ABoundTrackMakesItsCameraLiveUntilTheDirectorStops) {
    Engine engine{1};
    Scene& scene = engine.scene();
    GameObject& preset = scene.createObject("Preset");
    preset.addComponent<VirtualCamera>();
    GameObject& real = scene.createObject("Main Camera");
    real.addComponent<Camera>();
    auto& brain = real.addComponent<CameraBrain>();
    // With no blend time the brain cuts straight to a new camera, so one frame is enough to see
    // the shot's own position and field of view.
    brain.defaultBlendTime = 0.0f;

    GameObject& root = scene.createObject("Timeline");
    GameObject& shotCamera = scene.createObject("ShotCamera", &root.transform());
    shotCamera.addComponent<VirtualCamera>().priority = 10;
    shotCamera.setActive(false);
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = 2.0;
    CameraShotTrack track;
    track.target = "ShotCamera";
    CameraShotTrack::Shot shot;
    shot.start = 0.0;
    shot.end = 2.0;
    shot.position.keys = {{0.0, {0, 1, -2}}, {2.0, {1, 1, -2}}};
    shot.fieldOfView.keys = {{0.0, 30.0f}};
    track.shots.push_back(shot);
    asset->cameraTracks.push_back(track);
    auto& director = root.addComponent<PlayableDirector>();
    director.asset = asset;
    director.play();
    engine.runFrame(kFrame);
    // The timeline is already playing, but its camera track has no brain yet, so the preset camera
    // stays live.
    EXPECT_EQ(brain.liveCamera(), preset.getComponent<VirtualCamera>());

    ASSERT_TRUE(director.bindCameraTrack(director.cameraTrackName(), Ref<CameraBrain>(&brain)));
    EXPECT_FALSE(director.bindCameraTrack("no such track", Ref<CameraBrain>(&brain)));
    director.setTime(1.0);
    engine.runFrame(kFrame);
    EXPECT_EQ(brain.liveCamera(), shotCamera.getComponent<VirtualCamera>());
    // Half-way through the shot x is 0.5. The tolerance covers the frame just run: at normal speed
    // 1/60 s moves x by about 0.008.
    EXPECT_NEAR(real.transform().position().x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(real.getComponent<Camera>()->fieldOfView, 30.0f);

    director.stop();
    engine.runFrame(kFrame);
    EXPECT_EQ(brain.liveCamera(), preset.getComponent<VirtualCamera>());
}

}  // namespace
}  // namespace atelier
