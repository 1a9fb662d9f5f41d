/*
 * Runs the simulated ad service through start-up, loading, showing and closing, and checks which
 * notifications come, in what order and when. A fixture builds the service on a bare engine and
 * logs its notifications with the clock's unscaled time; the tests advance frames and compare the
 * logged names. A load request counts only after initialisation has finished, and showing needs a
 * loaded ad, so tests that show or reload one go through the fixture's bring-up step first.
 */
#include "platform/ads/simulated_mediation.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "support/headless_clock.h"

namespace atelier {
namespace {

using testing::kFrame;
using testing::runSeconds;

// The service on a bare engine, with every notification written down with its real time.
struct Mediation {
    explicit Mediation(AdProfile profile) : service(engine.clock(), engine.timers(), nullptr, profile) {
        // Makes one handler per label. The generic parameter lets the same body accept whatever
        // payload a stream carries, and the bare pointer can be kept because the labels are string
        // literals. The handlers capture this, so the fixture has to stay where it was built.
        auto note = [this](const char* what) {
            return [this, what](auto&&) { log.push_back({what, now()}); };
        };
        keep.add(service.onInitialized().subscribe(note("initialised")));
        keep.add(service.onRewardedLoaded().subscribe(note("loaded")));
        keep.add(service.onRewardedLoadFailed().subscribe(note("load failed")));
        keep.add(service.onRewardedDisplayFailed().subscribe(note("display failed")));
        keep.add(service.onRewardedDisplayed().subscribe(note("displayed")));
        keep.add(service.onRewardReceived().subscribe(note("reward")));
        keep.add(service.onRewardedHidden().subscribe(note("hidden")));
    }
    double now() { return engine.clock().unscaledTime(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, at] : log) out.push_back(name);
        return out;
    }
    // Runs one frame past each of the profile's two waits, so the timer has fired before the next
    // step. The load may still end in a failure, depending on the profile, so an ad is not
    // guaranteed afterwards.
    void bringUpAndLoad() {
        service.initialize();
        runSeconds(engine, service.profile().initSeconds + kFrame);
        service.loadRewardedAd(kUnit);
        runSeconds(engine, service.profile().loadSeconds + kFrame);
    }

    static constexpr const char* kUnit = "0123456789abcdef";
    // Declared before the service, whose constructor takes this engine's clock and timers: members
    // are built in declaration order and destroyed in reverse.
    Engine engine;
    SimulatedMediation service;
    CompositeDisposable keep;
    std::vector<std::pair<std::string, double>> log;
};

TEST(SimulatedMediation, ComesUpLoadsAndShowsAfterItsTimes) {
    AdProfile profile;
    profile.initSeconds = 0.5;
    profile.loadSeconds = 1.0;
    Mediation m(profile);
    m.service.loadRewardedAd(Mediation::kUnit);  // before it is up: ignored
    m.service.initialize();
    // 0.45 s falls short of the 0.5 s start-up; the next 0.1 s brings the total to 0.55 s and
    // passes it.
    runSeconds(m.engine, 0.45);
    EXPECT_FALSE(m.service.isInitialized());
    runSeconds(m.engine, 0.1);
    ASSERT_TRUE(m.service.isInitialized());
    m.service.loadRewardedAd(Mediation::kUnit);
    // The same bracket around the 1.0 s load: not ready after 0.95 s, ready after 1.05 s.
    runSeconds(m.engine, 0.95);
    EXPECT_FALSE(m.service.isRewardedAdReady(Mediation::kUnit));
    runSeconds(m.engine, 0.1);
    EXPECT_TRUE(m.service.isRewardedAdReady(Mediation::kUnit));
    EXPECT_FALSE(m.service.isRewardedAdReady("another unit"));
    EXPECT_EQ(m.names(), (std::vector<std::string>{"initialised", "loaded"}));
}

// What a shown ad reports, profile by profile; the countdown runs on real time even when the game's time
// stands still.
TEST(SimulatedMediation, ShownAdEndsAsItsProfileSays) {
    struct Case {
        const char* profile;
        std::vector<std::string> after;  // the notifications after "loaded"
    };
    for (const Case& c :
         {Case{"ready", {"displayed", "reward", "hidden"}}, Case{"close-early", {"displayed", "hidden"}},
          Case{"fail-display", {"display failed"}}}) {
        SCOPED_TRACE(c.profile);
        Mediation m(*AdProfileNamed(c.profile));
        m.bringUpAndLoad();
        // Set after the bring-up, so only the showing runs at time scale zero. Clearing the log
        // then leaves just the notifications of the show to compare.
        m.engine.clock().setTimeScale(0.0f);
        m.log.clear();
        m.service.showRewardedAd(Mediation::kUnit);
        EXPECT_FALSE(m.service.isRewardedAdReady(Mediation::kUnit)) << "the shown ad is used up";
        runSeconds(m.engine, m.service.profile().watchSeconds + 0.1);
        EXPECT_EQ(m.names(), c.after);
        EXPECT_FALSE(m.service.isShowing());
    }
}

TEST(SimulatedMediation, RewardComesAtTheEndOfTheCountdownAndClosingEarlyGivesNone) {
    Mediation watched(*AdProfileNamed("ready"));
    watched.bringUpAndLoad();
    watched.service.showRewardedAd(Mediation::kUnit);
    const double shownAt = watched.now();
    runSeconds(watched.engine, watched.service.profile().watchSeconds + 0.1);
    ASSERT_EQ(watched.log.back().first, "hidden");
    // The log ends with the reward and then the hiding, so the last entry but one is the reward.
    // Time advances in whole frames, hence the tolerance of two.
    EXPECT_NEAR(watched.log[watched.log.size() - 2].second - shownAt, watched.service.profile().watchSeconds,
                2 * kFrame);

    Mediation closed(*AdProfileNamed("ready"));
    closed.bringUpAndLoad();
    closed.service.showRewardedAd(Mediation::kUnit);
    runSeconds(closed.engine, 1.0);
    EXPECT_GT(closed.service.remainingSeconds(), 0.0);
    closed.service.closeAd();
    closed.service.closeAd();  // a second press finds nothing shown
    // Leaves time for a late reward to turn up; the exact list below shows that closing ended the
    // countdown and reported a single hiding.
    runSeconds(closed.engine, 10.0);
    EXPECT_EQ(closed.names(), (std::vector<std::string>{"initialised", "loaded", "displayed", "hidden"}));
}

TEST(SimulatedMediation, NoFillAndCountedFailuresFailTheLoad) {
    Mediation noFill(*AdProfileNamed("no-fill"));
    noFill.bringUpAndLoad();
    EXPECT_EQ(noFill.names(), (std::vector<std::string>{"initialised", "load failed"}));

    AdProfile twice;
    // The first two loads fail and the third succeeds: the bring-up makes the first request and
    // the loop the other two.
    twice.failedLoads = 2;
    Mediation m(twice);
    m.bringUpAndLoad();
    for (int i = 0; i < 2; ++i) {
        m.service.loadRewardedAd(Mediation::kUnit);
        runSeconds(m.engine, twice.loadSeconds + kFrame);
    }
    EXPECT_EQ(m.names(), (std::vector<std::string>{"initialised", "load failed", "load failed", "loaded"}));
}

TEST(SimulatedMediation, ShowingWithoutAnAdReportsADisplayFailureOnTheNextFrame) {
    Mediation m(AdProfile{});
    m.service.showRewardedAd(Mediation::kUnit);
    // The failure is not reported from inside the call, so a caller is never re-entered while
    // still asking for the ad.
    EXPECT_TRUE(m.log.empty());
    m.engine.runFrame(kFrame);
    EXPECT_EQ(m.names(), (std::vector<std::string>{"display failed"}));
}

TEST(AdProfile, KnowsTheCommandLineNames) {
    for (const char* name : {"ready", "slow", "no-fill", "fail-display", "close-early"})
        EXPECT_TRUE(AdProfileNamed(name)) << name;
    EXPECT_FALSE(AdProfileNamed("fast"));
    // The joined list is compared as one string, so the order of the names counts too.
    EXPECT_EQ(AdProfileNames(), "ready|slow|no-fill|fail-display|close-early");
}

}  // namespace
}  // namespace atelier
