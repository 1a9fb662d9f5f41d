/*
 * Plays rewarded ads headless, from a request published on the bus to the outcome its callback
 * receives, with a simulated mediation service at the far end. Each test builds the Ads fixture
 * from a profile, which sets how loading, showing and closing behave, then steps the engine until
 * an ad is ready or a given time has passed. The fixture collects outcomes and analytics messages
 * in order, and the tests compare those lists. Time advances through engine frames alone, so a
 * load, a retry or the end of an ad needs frames to be run first.
 */
#include "ads/Module_Ads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ads/SDK_Max.h"
#include "platform/ads/simulated_mediation.h"
#include "platform/engine/engine.h"
#include "shared/events/AdsEvents.h"
#include "support/headless_clock.h"

namespace atelier {
namespace {

using testing::kFrame;
using testing::runSeconds;

constexpr const char* kUnit = "00112233aabbccdd";

// The ads service as the game builds it: the mediation service, the provider on it, the service on the
// provider; the analytics reports are written down.
struct Ads {
    explicit Ads(AdProfile profile)
        : mediation(engine.clock(), engine.timers(), nullptr, profile),
          sdk(mediation, engine.bus(), engine.timers(), engine.clock(), engine.audio(), kUnit),
          ads(engine.bus(), engine.timers(), sdk) {
        // Subscribed before either Initialize call, so a report sent during start-up would be
        // collected too.
        keep.add(engine.bus().subscribe<Event_SDK_MissionCustom>(
            [this](const Event_SDK_MissionCustom& m) { missions.push_back(m); }));
        ads.Initialize();
        sdk.Initialize();
    }
    // Stops the provider and then the service, the reverse of the Initialize order. Members are
    // destroyed after this body, so the engine they refer to still exists here.
    ~Ads() {
        sdk.Dispose();
        ads.Dispose();
    }
    // Runs until an ad is loaded (at most `limit` seconds of real time).
    bool runUntilReady(double limit = 30.0) {
        // Readiness is tested before each frame, so an ad that is already loaded costs no time.
        for (double t = 0; t < limit; t += kFrame) {
            if (sdk.M_RewardAdReady()) return true;
            engine.runFrame(kFrame);
        }
        // The last frame of the loop may have completed the load, which the loop itself no longer
        // looks at.
        return sdk.M_RewardAdReady();
    }
    // Publishes a request; the outcomes it gets are written to `outcomes`.
    void request(RewardAdName name = RewardAdName::RewardAd_UnlockNewObject_,
                 AdsEventInfo info = {7, "4_1_2"}) {
        // The callback keeps a pointer to this fixture, so the fixture has to outlive the request.
        engine.bus().publish(
            Event_SDK_OpenRewardAd{name, info, [this](AdState s) { outcomes.push_back(s); }});
    }

    // The declaration order is the build order: each service takes references to members above it.
    // Destruction runs backwards, so the subscriptions in keep go before the engine that owns the
    // bus.
    Engine engine;
    SimulatedMediation mediation;
    SDK_Max sdk;
    Module_Ads ads;
    CompositeDisposable keep;
    std::vector<AdState> outcomes;
    std::vector<Event_SDK_MissionCustom> missions;
};

// Returns a copy, so a test can change single fields. The name must be a known one, because the
// lookup result is dereferenced unchecked.
AdProfile Profile(const char* name) {
    return *AdProfileNamed(name);
}

AdProfile NeverUp() {
    AdProfile profile;
    // 1e9 seconds is over 31 years, far beyond what a test runs, so no ad becomes ready.
    profile.initSeconds = 1e9;
    return profile;
}

// Every way a request can end: exactly one callback, and the next ad loads after a shown one.
TEST(Module_Ads, EveryRequestEndsWithExactlyOneCallback) {
    struct Case {
        const char* name;
        AdProfile profile;
        bool loaded;
        void (*viewer)(Ads&);  // what the viewer does once the ad is shown
        AdState outcome;
        // RewardAdSuccess messages expected after the RewardAdStart of a loaded ad.
        int successReports;
    };
    // The extra 0.2 s carries the run past the frame in which the ad ends.
    const auto watch = [](Ads& a) { runSeconds(a.engine, a.mediation.profile().watchSeconds + 0.2); };
    const auto closeAtOnce = [](Ads& a) {
        runSeconds(a.engine, 0.5);
        a.mediation.closeAd();
        // Long enough for the ad to have reached its natural end, so a second callback after the
        // early close would show up.
        runSeconds(a.engine, 10.0);
    };
    for (const Case& c :
         {Case{"not ready", NeverUp(), false, watch, AdState::LoadFailed, 0},
          Case{"no fill", Profile("no-fill"), false, watch, AdState::LoadFailed, 0},
          Case{"watched", Profile("ready"), true, watch, AdState::PlayComplete, 1},
          Case{"closed by the viewer", Profile("ready"), true, closeAtOnce, AdState::CloseEarly, 0},
          Case{"closed by itself", Profile("close-early"), true, watch, AdState::CloseEarly, 0},
          Case{"failed to display", Profile("fail-display"), true, watch, AdState::CloseEarly, 0}}) {
        SCOPED_TRACE(c.name);
        Ads a(c.profile);
        EXPECT_EQ(a.runUntilReady(5.0), c.loaded);
        a.request();
        if (!c.loaded) {
            EXPECT_EQ(a.outcomes, std::vector<AdState>{AdState::LoadFailed}) << "at once, during the publish";
            EXPECT_TRUE(a.missions.empty()) << "nothing was shown";
        }
        // Runs in the unloaded cases as well: a late second answer would lengthen outcomes and
        // fail the comparison below.
        c.viewer(a);
        EXPECT_EQ(a.outcomes, std::vector<AdState>{c.outcome});
        EXPECT_FALSE(a.sdk.HasPendingRequest());
        if (!c.loaded) continue;
        // "watched" expects 1 + 1 = 2 messages and the other loaded cases 1 + 0 = 1, so even an ad
        // that fails to display has reported its start. The assertion also guards the indexing
        // below.
        ASSERT_EQ(a.missions.size(), static_cast<std::size_t>(1 + c.successReports));
        EXPECT_EQ(a.missions[0]._Name, "RewardAdStart");
        if (c.successReports) {
            EXPECT_EQ(a.missions[1]._Name, "RewardAdSuccess");
        }
        EXPECT_TRUE(a.runUntilReady(a.mediation.profile().loadSeconds + 0.2)) << "the next ad loads";
    }
}

TEST(Module_Ads, ReportsThePlaceThePaddedLevelAndTheItem) {
    Ads a(Profile("ready"));
    ASSERT_TRUE(a.runUntilReady());
    a.request(RewardAdName::RewardAd_UnlockNewObject_, {7, "4_1_2"});
    runSeconds(a.engine, 6.0);
    ASSERT_TRUE(a.runUntilReady());
    a.request(RewardAdName::RewardAd_EnterVipLevel_, {12, ""});
    runSeconds(a.engine, 6.0);
    // Each watched ad reports a start and a success: entries 0 and 1 belong to the first request,
    // 2 and 3 to the second.
    ASSERT_EQ(a.missions.size(), 4u);
    const std::map<std::string, std::string> first{
        {"Place", "RewardAd_UnlockNewObject_"}, {"Level", "0007"}, {"Item", "4_1_2"}};
    EXPECT_EQ(a.missions[0]._Parameters, first);
    EXPECT_EQ(a.missions[1]._Name, "RewardAdSuccess");
    EXPECT_EQ(a.missions[1]._Parameters, first);
    const std::map<std::string, std::string> second{
        {"Place", "RewardAd_EnterVipLevel_"}, {"Level", "0012"}, {"Item", "RewardAd_EnterVipLevel_"}};
    EXPECT_EQ(a.missions[3]._Parameters, second) << "no item: the place stands for it";
}

// A request the provider could not show stays pending; the next one replaces it and only that one hears.
TEST(Module_Ads, ANewRequestReplacesThePendingOne) {
    Ads a(Profile("ready"));
    std::vector<AdState> first;
    // Goes straight to the provider before any frame has run. Published on the bus, the same
    // request would be answered LoadFailed at once and nothing would stay pending.
    a.sdk.M_PlayRewardAd(RewardAdName::RewardAd_UnlockWith1Of3_, {},
                         [&first](AdState s) { first.push_back(s); });
    EXPECT_TRUE(a.sdk.HasPendingRequest()) << "nothing was ready to show";
    ASSERT_TRUE(a.runUntilReady());
    a.request();
    runSeconds(a.engine, 6.0);
    // The replaced request is dropped silently: its callback does not even hear of a failure.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(a.outcomes, std::vector<AdState>{AdState::PlayComplete});
}

// Failed loads wait 2, 4, 8 s before the next attempt; a successful load starts the count again.
TEST(Module_Ads, FailedLoadsAreRetriedWithDoublingWaits) {
    AdProfile profile = Profile("ready");
    profile.failedLoads = 3;
    Ads a(profile);
    std::vector<double> failedAt;
    a.keep.add(a.mediation.onRewardedLoadFailed().subscribe(
        [&](const int&) { failedAt.push_back(a.engine.clock().unscaledTime()); }));
    // The waits alone take 2 + 4 + 8 = 14 s and four loads come on top, so the limit leaves room.
    ASSERT_TRUE(a.runUntilReady(30.0));
    const double loadedAt = a.engine.clock().unscaledTime();
    ASSERT_EQ(failedAt.size(), 3u);
    const double load = profile.loadSeconds;
    // The gap between two failures is the wait plus the duration of the next attempt. Both can end
    // up to a frame late, hence the tolerance of two frames.
    EXPECT_NEAR(failedAt[1] - failedAt[0], 2.0 + load, 2 * kFrame);
    EXPECT_NEAR(failedAt[2] - failedAt[1], 4.0 + load, 2 * kFrame);
    EXPECT_NEAR(loadedAt - failedAt[2], 8.0 + load, 2 * kFrame);
    EXPECT_EQ(a.sdk.RewardedRetryAttempt(), 0) << "reset by the successful load";
}

TEST(Module_Ads, TimeAndMusicStandStillWhileAnAdIsShown) {
    Ads a(Profile("ready"));
    ASSERT_TRUE(a.runUntilReady());
    a.request();
    // Read without running a frame: the pause takes effect during the publish.
    EXPECT_EQ(a.engine.clock().timeScale(), 0.0f);
    EXPECT_EQ(a.engine.audio().musicVolume(), 0.0f);
    const double gameTime = a.engine.clock().time();
    runSeconds(a.engine, 1.0);
    EXPECT_EQ(a.engine.clock().time(), gameTime);
    // Six seconds in all. The ad ends although game time stands still, so its length cannot be
    // measured in game time.
    runSeconds(a.engine, 5.0);
    EXPECT_EQ(a.outcomes, std::vector<AdState>{AdState::PlayComplete});
    EXPECT_EQ(a.engine.clock().timeScale(), 1.0f);
    EXPECT_EQ(a.engine.audio().musicVolume(), 1.0f);
    EXPECT_GT(a.engine.clock().time(), gameTime);
}

// Readiness watches: at once when an ad is there, else at the first one-second check after it loads; one
// that finds an ad ends every watch a second later, and the stop message ends them at once.
TEST(Module_Ads, ReadinessWatchesCallBackOnceAnAdIsLoaded) {
    {
        Ads a(Profile("ready"));
        ASSERT_TRUE(a.runUntilReady());
        int calls = 0;
        a.engine.bus().publish(Event_SDK_JudgeRewardAdState{[&calls] { ++calls; }});
        EXPECT_EQ(calls, 1) << "already loaded: at once";
        runSeconds(a.engine, 3.0);
        EXPECT_EQ(calls, 1);
    }
    {
        AdProfile slow = Profile("ready");
        // The load takes longer than two check periods, so both watches are waiting when it
        // completes.
        slow.loadSeconds = 2.5;
        Ads a(slow);
        int first = 0, second = 0;
        a.engine.bus().publish(Event_SDK_JudgeRewardAdState{[&first] { ++first; }});
        // Starting the second watch half a second later keeps the checks of the two from falling
        // on the same frame.
        runSeconds(a.engine, 0.5);
        a.engine.bus().publish(Event_SDK_JudgeRewardAdState{[&second] { ++second; }});
        EXPECT_EQ(first + second, 0);
        ASSERT_TRUE(a.runUntilReady());
        const double loadedAt = a.engine.clock().time();
        while (first == 0 && a.engine.clock().time() < loadedAt + 2.0) a.engine.runFrame(kFrame);
        EXPECT_EQ(first, 1);
        EXPECT_LE(a.engine.clock().time() - loadedAt, 1.0 + kFrame) << "checked once a second";
        runSeconds(a.engine, 1.1);
        // The second watch may or may not have its own check before it is ended, so zero and one
        // call are both accepted; what counts is that the number no longer changes.
        const int secondCalls = second;
        EXPECT_LE(secondCalls, 1);
        runSeconds(a.engine, 3.0);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, secondCalls) << "the first watch's find ended the other a second later";
    }
    {
        Ads a(NeverUp());
        int calls = 0;
        a.engine.bus().publish(Event_SDK_JudgeRewardAdState{[&calls] { ++calls; }});
        a.engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
        runSeconds(a.engine, 3.0);
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
}  // namespace atelier
