// The success screen on the real game: opened by the UI flow after a level's success, claimed with the
// finger, and followed by whatever the level leads to.
#include "screens/UISuccessPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "screens/UIPermanentPanel.h"
#include "screens/stand_in_panels.h"
#include "screens_test_support.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::Count;
using testing::GameHarness;
using testing::Services;
using testing::SoundCount;
using testing::SpriteName;
using testing::TraceLine;

using testing::kFrame;

// The saved values a level is finished with.
struct Finished {
    int level = 3;
    int showLevel = 3;
    int unlockPercent = 25;
    bool vip = false;
};

// The game booted to its main scene with the saved values of `finished`, then the level's success: the UI
// flow opens the success screen 0.91 s later.
struct SuccessScreen {
    explicit SuccessScreen(Finished finished, bool laterScreens = true) {
        h.memoryStore.setInt("Level", finished.level);
        h.memoryStore.setInt("ShowLevel", finished.showLevel);
        h.memoryStore.setInt("NowUnlockPercent", finished.unlockPercent);
        h.game->SetAdProfile(testing::AdsNeverReady());
        testing::bootToMainScene(h);
        // The screens that may follow: stand-ins that show nothing, or a build without them.
        for (const char* screen : {"UIUnlockPanel", "UIDayRewardPanel", "UILotteryPanel"}) {
            if (laterScreens) {
                testing::registerStandIn(h, screen);
            } else {
                h.engine.panels().unregisterPanel(screen);
            }
        }
        // The level was started: the start screen is gone.
        h.engine.panels().close("UIStartPanel");
        Services(h).dataInGame->IsVip = finished.vip;
        h.engine.bus().subscribe<Event_UnlockObjScreen>([this](const Event_UnlockObjScreen& m) {
            unlockSprite = m.m_Sprite;
        }) | addTo(probes);
        h.engine.bus().subscribe<Event_SDK_JudgeRewardAdState>([this](const Event_SDK_JudgeRewardAdState& m) {
            adLoaded = m.m_callback;
        }) | addTo(probes);
        successAt = h.engine.clock().time();
        h.engine.bus().publish(Event_GameStateChange{GameStateChange::Success});
        const TraceLine* open = h.runUntil("@panel", "panel", UISuccessPanel::kName, 2.0);
        if (!open) return;
        openedAt = open->t;
        openedFrame = open->frame;
        panel = h.engine.panels().get<UISuccessPanel>(UISuccessPanel::kName);
    }

    GameObject* object(const char* name) const { return panel ? panel->findObject(name) : nullptr; }
    bool shown(const char* name) const {
        GameObject* o = object(name);
        return o && o->activeInHierarchy();
    }
    std::string coinText() const { return panel->find<Text>("Text_Coin")->text; }
    // Waits for Claim and presses it with the finger.
    bool claim() {
        h.advance(openedAt + 2.9 - h.engine.clock().time());
        return h.tap("Btn_Claim");
    }
    // Trace lines of the type since the screen opened.
    int countSince(std::string_view type) const {
        int n = 0;
        for (const auto* line : h.all(type)) n += line->t >= openedAt ? 1 : 0;
        return n;
    }
    // The flow's messages after the success screen, in order.
    std::vector<std::string> ledOn() const {
        std::vector<std::string> out;
        for (const auto& line : h.trace) {
            if (line.t < openedAt) continue;
            if (line.type == "Event_UnlockObjScreen" || line.type == "Event_BigLevelEnd" ||
                line.type == "Event_1Of3")
                out.push_back(line.type);
            if (line.type == "Event_GameStateChange") out.push_back(line.field("_GameStateChange"));
        }
        return out;
    }

    GameHarness h;
    UISuccessPanel* panel = nullptr;
    double successAt = 0.0;
    double openedAt = 0.0;
    std::uint64_t openedFrame = 0;
    SpritePtr unlockSprite;
    CallbackRewardAdLoadSuccess adLoaded;
    CompositeDisposable probes;
};

// Where Claim leads two seconds later. The first rule that holds wins: a VIP level always goes straight on;
// then a full bar, the last small level of a big level, a one-of-three level, and otherwise the next level.
TEST(UISuccessPanel, ClaimLeadsOnByTheFirstRuleThatHolds) {
    struct Case {
        const char* what;
        Finished finished;
        std::vector<std::string> next;
    };
    const std::vector<Case> cases = {
        // Level 8 would be a one-of-three level on the last small level with a full bar.
        {"VIP level", {8, 4, 75, true}, {"NextLevelPart1"}},
        {"bar reaches 100 %", {3, 3, 75, false}, {"Event_UnlockObjScreen"}},
        {"level 1 always fills the bar", {1, 1, 100, false}, {"Event_UnlockObjScreen"}},
        {"last small level", {4, 4, 25, false}, {"Event_BigLevelEnd"}},
        {"one-of-three level", {8, 6, 25, false}, {"Event_1Of3"}},
        {"plain level", {3, 3, 25, false}, {"NextLevelPart1"}},
        {"full bar on the last small level", {4, 4, 75, false}, {"Event_UnlockObjScreen"}},
        {"full bar on a one-of-three level", {8, 6, 75, false}, {"Event_UnlockObjScreen"}},
        {"last small level that offers one of three", {8, 4, 25, false}, {"Event_BigLevelEnd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SuccessScreen s(c.finished);
        ASSERT_TRUE(s.panel);
        ASSERT_TRUE(s.claim());
        s.h.advance(2.2);
        EXPECT_EQ(s.ledOn(), c.next);
        EXPECT_FALSE(s.h.engine.panels().get(UISuccessPanel::kName))
            << "the screen closes once it has led on";
        if (c.next.front() == "Event_BigLevelEnd") {
            EXPECT_EQ(s.h.find("Event_BigLevelEnd")->fields["m_BigLevel"], 1);
        }
        if (c.finished.vip) {
            EXPECT_FALSE(Services(s.h).dataInGame->IsVip.value()) << "the VIP level is left";
        }
    }
}

// Until the big-level reward and lottery screens are part of the game, the next level comes instead; the
// unlock screen is in the game, so a full bar still leads there.
TEST(UISuccessPanel, ClaimPassesOverScreensNotInTheGameYet) {
    struct Case {
        Finished finished;
        const char* next;
    };
    const Case cases[] = {{{3, 3, 75, false}, "NextLevelPart1"},
                          {{4, 4, 25, false}, "NextLevelPart1"},
                          {{8, 6, 25, false}, "NextLevelPart1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished.level);
        SuccessScreen s(c.finished, false);
        ASSERT_TRUE(s.panel);
        ASSERT_TRUE(s.claim());
        s.h.advance(2.2);
        EXPECT_EQ(s.ledOn(), std::vector<std::string>{c.next});
    }
}

// The unlock screen is shown the picture that filled on this screen, named by the object's id.
TEST(UISuccessPanel, TheUnlockScreenGetsTheFilledPicture) {
    SuccessScreen s({1, 1, 100, false});
    ASSERT_TRUE(s.panel);
    const std::string id = Services(s.h).unlockObjFacade->M_GetNowUnlockObjsWithProgressBarId();
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(s.claim());
    s.h.advance(2.2);
    ASSERT_TRUE(s.unlockSprite);
    EXPECT_EQ(s.unlockSprite->name, id);
    EXPECT_FALSE(s.unlockSprite->empty()) << "a real picture of the atlas";
}

// Level 1 pays 130 coins, a level pays 10 more per level, a VIP level twice the amount of the level
// counter it was entered from; the shown amount is the one paid and credited to the saved coins.
TEST(UISuccessPanel, PaysTenCoinsPerLevelPlus120AndTwiceOnAVipLevel) {
    struct Case {
        Finished finished;
        int paid;
    };
    for (const Case& c :
         {Case{{1, 1, 100, false}, 130}, Case{{10, 8, 75, false}, 220}, Case{{5, 5, 25, true}, 340}}) {
        SCOPED_TRACE(c.finished.level);
        SuccessScreen s(c.finished);
        ASSERT_TRUE(s.panel);
        EXPECT_EQ(Services(s.h).dataInGame->SuccessCoin.value(), 10 * c.finished.level + 120);
        EXPECT_EQ(s.coinText(), std::to_string(c.paid));
        const int coins = Services(s.h).dataSave->Coin.value();
        ASSERT_TRUE(s.claim());
        ASSERT_EQ(Count(s.h, "Event_CollectCoin"), 1);
        const TraceLine* collect = s.h.find("Event_CollectCoin");
        EXPECT_EQ(collect->fields["m_GetCoin"], c.paid);
        EXPECT_EQ(collect->field("m_StartPos"), "null") << "the coins fly from this screen's counter";
        EXPECT_EQ(Services(s.h).dataSave->Coin.value(), coins + c.paid);
    }
}

// The coins of the reward burst out of this screen's coin counter, which sits in the group placed right of
// the middle for the Claim layout.
TEST(UISuccessPanel, TheCoinsFlyFromTheCoinCounter) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    EXPECT_FLOAT_EQ(s.object("Reward")->transform().localPosition().x, 31.0f);
    EXPECT_FALSE(s.shown("Img_AdsLoading"));
    EXPECT_FALSE(s.shown("Img_Multiple"));
    ASSERT_TRUE(s.claim());
    const Vector3 counter = s.panel->find<Text>("Text_Coin")->transform().position();
    EXPECT_EQ(s.panel->CoinTextWorldPosition(), counter);

    // Each flying coin is seen first just out of the counter, on the first frame of its burst; the bursts
    // go every way, so on average they start at the counter.
    auto* permanent = s.h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    ASSERT_TRUE(permanent);
    std::vector<const GameObject*> seen;
    Vector3 sum(0.0f);
    for (int i = 0; i < 40; ++i) {
        s.h.frames(1);
        Transform& root = permanent->root()->transform();
        for (std::size_t k = 0; k < root.childCount(); ++k) {
            const GameObject& coin = root.child(k).gameObject();
            if (coin.name() != "Coin_Flight" || std::find(seen.begin(), seen.end(), &coin) != seen.end())
                continue;
            seen.push_back(&coin);
            sum += coin.transform().position();
        }
    }
    ASSERT_EQ(seen.size(), 20u);
    // Without a counter they would start in the middle of the screen.
    const Vector3 middle = s.h.engine.panels().uiRoot()->transform().position();
    const Vector3 start = sum / static_cast<float>(seen.size());
    EXPECT_LT(glm::length(start - counter), 0.25f * glm::length(counter - middle))
        << "they start at the counter";
}

// Claim saves the coins at once, but the corner counter counts up as the flying coins land on it, one
// share a landing, and stops on the saved amount with the last one.
TEST(UISuccessPanel, TheCornerCounterCountsUpAsTheCoinsLand) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    auto* permanent = s.h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    ASSERT_TRUE(permanent);
    const int before = Services(s.h).dataSave->Coin.value();
    int landings = 0;
    Disposable buzz = s.h.engine.bus().subscribe<Event_PlayVibration>([&](const Event_PlayVibration& m) {
        if (m.m_HapticTypes == HapticTypes::LightImpact) ++landings;  // a coin reaching the counter
    });
    s.h.advance(s.openedAt + 2.9 - s.h.engine.clock().time());
    landings = 0;  // the screen's own buzz before Claim
    ASSERT_TRUE(s.h.tap("Btn_Claim"));

    const int saved = Services(s.h).dataSave->Coin.value();
    ASSERT_GT(saved, before) << "the reward is saved at once";
    EXPECT_EQ(permanent->Text_Coin()->text, std::to_string(before)) << "the counter waits for the coins";

    std::vector<int> shown{before};
    for (int frame = 0; frame < 150; ++frame) {
        const int landed = landings;
        s.h.frames(1);
        const int now = std::stoi(permanent->Text_Coin()->text);
        EXPECT_EQ(Services(s.h).dataSave->Coin.value(), saved);
        if (now == shown.back()) continue;
        EXPECT_GT(now, shown.back()) << "it only counts up";
        EXPECT_GT(landings, landed) << "a step only when a coin lands";
        shown.push_back(now);
    }
    EXPECT_EQ(landings, 20);
    EXPECT_EQ(shown.back(), saved) << "the last coin lands on the saved amount";
    EXPECT_GE(shown.size(), 10u) << "it counts through the amounts in between";
}

// The photo: the shutter panel one frame after opening, its sound 0.2 s later, the picture 0.5 s after
// that; the bar at 1.5 s, the Claim button at 2.7 s, the next screen 2 s after Claim.
TEST(UISuccessPanel, RunsItsSequenceOnTime) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    EXPECT_NEAR(s.openedAt - s.successAt, 0.91, 3 * kFrame + 1e-6);
    auto* group = s.panel->root()->getComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(s.object("Message")->transform().localScale().x, 0.0f);

    s.h.advance(0.1);
    const TraceLine* mask = nullptr;
    for (const auto& line : s.h.trace)
        if (!mask && line.t >= s.openedAt && line.field("panel") == "UIBlackMaskPanel") mask = &line;
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->field("level"), "Forward");
    EXPECT_EQ(mask->frame, s.openedFrame + 1);

    s.h.advance(0.3);
    ASSERT_EQ(SoundCount(s.h, UISuccessPanel::kShutterSound), 1);
    for (const auto* line : s.h.all("@sound"))
        if (line->field("clip") == UISuccessPanel::kShutterSound) {
            EXPECT_NEAR(line->t - s.openedAt, kFrame + 0.2, kFrame + 1e-6);
        }

    auto* picture = s.panel->find<RawImage>("Picture");
    EXPECT_FALSE(picture->texture) << "no photo before the shutter has closed";
    s.h.advance(s.openedAt + kFrame + 0.7 + kFrame - s.h.engine.clock().time());
    ASSERT_TRUE(picture->texture) << "the photo is taken 0.7 s after the first frame";
    EXPECT_EQ(picture->texture->width(), UISuccessPanel::kPhotoWidth);
    EXPECT_EQ(picture->texture->height(), UISuccessPanel::kPhotoHeight);
    s.h.advance(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(s.object("Message")->transform().localScale().x, 1.0f);

    // The bar comes at 1.5 s with its sound and ten light taps 0.1 s apart.
    EXPECT_FALSE(s.shown("Unlock"));
    s.h.advance(s.openedAt + 1.5 + 2 * kFrame - s.h.engine.clock().time());
    EXPECT_TRUE(s.shown("Unlock"));
    s.h.advance(s.openedAt + 2.65 - s.h.engine.clock().time());
    std::vector<double> taps;
    for (const auto* line : s.h.all("Event_PlayVibration")) {
        EXPECT_EQ(line->field("m_HapticTypes"), "LightImpact");
        taps.push_back(line->t - s.openedAt);
    }
    ASSERT_EQ(taps.size(), 10u);
    EXPECT_NEAR(taps.front(), 1.7, 2 * kFrame + 1e-6);
    for (std::size_t i = 1; i < taps.size(); ++i) EXPECT_NEAR(taps[i] - taps[i - 1], 0.1, kFrame + 1e-6);
    ASSERT_EQ(SoundCount(s.h, UISuccessPanel::kProgressSound), 1);
    EXPECT_NEAR(s.h.find("@sound", "clip", UISuccessPanel::kProgressSound)->t - s.openedAt, 1.7,
                2 * kFrame + 1e-6);

    // Claim appears at 2.7 s.
    while (!s.shown("Btn_Claim") && s.h.engine.clock().time() < s.openedAt + 4.0) s.h.frames(1);
    EXPECT_NEAR(s.h.engine.clock().time() - s.openedAt, 2.7, 2 * kFrame + 1e-6);
    EXPECT_FALSE(s.shown("Btn_Close"));
    s.h.advance(0.15);
    EXPECT_FLOAT_EQ(s.object("Btn_Claim")->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(s.object("Unlock")->transform().localScale().x, 1.0f) << "the pulse has settled";

    ASSERT_TRUE(s.claim());
    const TraceLine* collect = s.h.find("Event_CollectCoin");
    ASSERT_TRUE(collect);
    const double claimedAt = collect->t;
    const std::size_t claimSound = static_cast<std::size_t>(SoundCount(s.h, kButtonSound));
    EXPECT_EQ(claimSound, 1u);
    const TraceLine* next = s.h.runUntil("Event_GameStateChange", "_GameStateChange", "NextLevelPart1", 3.0);
    ASSERT_TRUE(next);
    EXPECT_NEAR(next->t - claimedAt, 2.0, kFrame + 1e-6);
}

// After Claim, the buttons take no more touches: a second tap pays nothing and leads nowhere twice.
TEST(UISuccessPanel, ASecondTapOnClaimDoesNothing) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    const int coins = Services(s.h).dataSave->Coin.value();
    ASSERT_TRUE(s.claim());
    s.h.advance(0.5);
    s.h.tap("Btn_Claim");
    s.h.advance(1.0);
    s.h.tap("Btn_Claim");
    s.h.advance(1.0);
    EXPECT_EQ(Count(s.h, "Event_CollectCoin"), 1);
    EXPECT_EQ(SoundCount(s.h, kButtonSound), 1);
    EXPECT_EQ(Services(s.h).dataSave->Coin.value(), coins + 150);
    EXPECT_EQ(s.ledOn(), (std::vector<std::string>{"NextLevelPart1"}));
    // The level is credited once.
    EXPECT_EQ(Services(s.h).dataSave->Level.value(), 4);
}

// Claim judges the VIP offer: after the fifth level the next one is offered as a VIP level.
TEST(UISuccessPanel, ClaimOnTheFifthLevelOffersAVipLevel) {
    SuccessScreen s({5, 5, 25, false});
    ASSERT_TRUE(s.panel);
    ASSERT_TRUE(s.claim());
    EXPECT_TRUE(Services(s.h).dataInGame->IsVip.value());
}

// The bar counts in whole percentages from the old to the new value over 1.2 s, the picture filled by
// exactly the shown share.
TEST(UISuccessPanel, TheBarMovesByWholePercentagesAndFillsByTheShownShare) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    s.h.advance(s.openedAt + 1.4 - s.h.engine.clock().time());
    auto* text = s.panel->find<Text>("Tex_UnlockProcess");
    auto* slider = s.panel->find<Image>("Img_UnlockSlider");
    std::vector<int> shown;
    for (int i = 0; i < 90; ++i) {
        s.h.frames(1);
        if (!s.shown("Unlock")) continue;
        const std::string& t = text->text;
        ASSERT_GE(t.size(), 2u);
        ASSERT_EQ(t.back(), '%') << t;
        for (std::size_t k = 0; k + 1 < t.size(); ++k) ASSERT_TRUE(std::isdigit(t[k])) << t;
        const int percent = std::stoi(t);
        EXPECT_FLOAT_EQ(slider->fillAmount, static_cast<float>(percent) / 100.0f);
        if (shown.empty() || shown.back() != percent) shown.push_back(percent);
    }
    ASSERT_FALSE(shown.empty());
    // From the old value (the count may have taken its first step in the frame it began).
    EXPECT_GE(shown.front(), 25);
    EXPECT_LE(shown.front(), 26);
    EXPECT_EQ(shown.back(), 50);
    EXPECT_GT(shown.size(), 10u) << "it counts up, not jumps";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    // The object's shadow behind, its picture in front.
    EXPECT_FALSE(SpriteName(s.panel->find<Image>("Img_Unlock")).empty());
    EXPECT_FALSE(slider->sprite->empty());
}

// A VIP level shows no bar; with every object of the bar's list earned there is no bar either, and no
// unlock screen follows.
TEST(UISuccessPanel, NoBarOnAVipLevelOrWithNothingLeftToEarn) {
    for (const bool vip : {true, false}) {
        SCOPED_TRACE(vip ? "VIP level" : "nothing left to earn");
        SuccessScreen s({3, 3, 75, vip});
        ASSERT_TRUE(s.panel);
        if (!vip) Services(s.h).dataSave->M_IndexOfUnlockObjWithProgressBar = -1;
        s.h.advance(2.9);
        EXPECT_FLOAT_EQ(s.object("Unlock")->transform().localScale().x, 0.0f);
        EXPECT_FALSE(s.shown("Unlock"));
        EXPECT_EQ(Count(s.h, "Event_PlayVibration"), 0);
        ASSERT_TRUE(s.h.tap("Btn_Claim"));
        s.h.advance(2.2);
        EXPECT_EQ(s.ledOn(), (std::vector<std::string>{"NextLevelPart1"}));
    }
}

// The level's end is reported for analytics, its number padded to four digits; a VIP level is not.
TEST(UISuccessPanel, ReportsTheLevelEndOnlyForARegularLevel) {
    {
        SuccessScreen s({7, 7, 25, false});
        ASSERT_TRUE(s.panel);
        ASSERT_EQ(Count(s.h, "Event_SDK_MissionCustom"), 1);
        const TraceLine* mission = s.h.find("Event_SDK_MissionCustom");
        EXPECT_EQ(mission->field("_Name"), "LevelEnd");
        EXPECT_EQ(mission->fields["_Parameters"], nlohmann::ordered_json({{"Level", "0007"}}));
        EXPECT_EQ(mission->frame, s.openedFrame);
    }
    {
        SuccessScreen s({5, 5, 25, true});
        ASSERT_TRUE(s.panel);
        s.h.advance(1.0);
        EXPECT_EQ(Count(s.h, "Event_SDK_MissionCustom"), 0);
    }
}

// The screen watches for a ready reward ad while it is open and stops when it closes; a late answer
// after closing touches nothing.
TEST(UISuccessPanel, WatchesTheRewardAdWhileOpen) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    EXPECT_EQ(Count(s.h, "Event_SDK_JudgeRewardAdState"), 1);
    ASSERT_TRUE(s.adLoaded);
    Transform& spinner = s.object("Img_AdsLoading")->transform();
    s.h.frames(10);
    EXPECT_GT(std::abs(spinner.localEulerAngles().z), 1.0f) << "it spins while it waits";
    s.adLoaded();
    EXPECT_EQ(SpriteName(s.panel->find<Image>("Img_AdsLoading")), "AdLoaded_2");
    EXPECT_NEAR(spinner.localEulerAngles().z, 0.0f, 1e-3f);
    s.h.frames(5);
    EXPECT_NEAR(spinner.localEulerAngles().z, 0.0f, 1e-3f) << "it stopped spinning";

    EXPECT_EQ(s.countSince("Event_SDK_StopJudgeRewardAdState"), 0);
    ASSERT_TRUE(s.claim());
    s.h.advance(2.2);
    EXPECT_EQ(s.countSince("Event_SDK_StopJudgeRewardAdState"), 1);
    s.adLoaded();  // an answer that comes after the screen has gone
    s.h.frames(2);
}

// The next level closes the screen from outside too (the flow's NextLevelPart1), before Claim.
TEST(UISuccessPanel, TheFlowClosesItOnTheNextLevel) {
    SuccessScreen s({3, 3, 25, false});
    ASSERT_TRUE(s.panel);
    s.h.advance(1.0);
    s.h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    EXPECT_FALSE(s.h.engine.panels().get(UISuccessPanel::kName));
    EXPECT_EQ(s.countSince("Event_SDK_StopJudgeRewardAdState"), 1);
    s.h.advance(3.0);
    EXPECT_EQ(Count(s.h, "Event_CollectCoin"), 0);
}

}  // namespace
}  // namespace atelier
