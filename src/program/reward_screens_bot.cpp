#include "program/reward_screens_bot.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/ui_probe.h"
#include "screens/UIDayRewardPanel.h"
#include "screens/UILotteryPanel.h"
#include "screens/UIModelsTakeObjPanel.h"
#include "steps/StepBot.h"

namespace atelier {
namespace {

// Seconds the bot waits for an ad it wants to come ready before it declines.
constexpr double kBotAdPatience = 6.0;

// Whether the ad sign below a button shows that its ad is ready.
bool botAdReady(const Transform& button) {
    for (const Image* sign : button.gameObject().getComponentsInChildren<Image>(false))
        if (sign->sprite && sign->sprite->name.rfind("AdLoaded_", 0) == 0) return true;
    return false;
}

// Where a press would reach each active object of that name in the screen, when it is open; with
// `readyOnly`, only buttons whose ad is ready.
std::vector<glm::vec2> rewardPointsIn(const PanelManager& panels, const char* screen, const char* name,
                                bool readyOnly = false) {
    std::vector<glm::vec2> points;
    const UIPanel* panel = panels.get(screen);
    if (!panel || !panel->root()) return points;
    std::vector<const Transform*> pending{&panel->root()->transform()};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        if (!t->gameObject().activeInHierarchy()) continue;
        if (t->gameObject().name() == name && (!readyOnly || botAdReady(*t)))
            if (auto at = tapPointOf(panels, t->gameObject())) points.push_back(*at);
        for (std::size_t i = 0; i < t->childCount(); ++i) pending.push_back(&t->child(i));
    }
    return points;
}

}  // namespace

bool RewardScreensBot::Play(const PanelManager& panels, IStepBotHand& hand) {
    for (const char* screen : {UIDayRewardPanel::kName, UILotteryPanel::kName, UIModelsTakeObjPanel::kName})
        if (!panels.get(screen)) _offers.erase(screen);
    return PlayOffer(panels, hand, UIDayRewardPanel::kName, "Btn_Continue") || PlayLottery(panels, hand) ||
           PlayOffer(panels, hand, UIModelsTakeObjPanel::kName, "Btn_Lose");
}

RewardScreensBot::Offer& RewardScreensBot::OfferOf(const std::string& screen, int key, double now) {
    Offer& offer = _offers[screen];
    if (offer.key != key) offer = {key, _random.range(0, 2) == 1, false, now};
    return offer;
}

bool RewardScreensBot::WatchOrDecline(Offer& offer, IStepBotHand& hand, const char* watched,
                                      const std::vector<glm::vec2>& ready, const std::vector<glm::vec2>& decline) {
    if (offer.watch && !offer.asked) {
        if (!ready.empty()) {
            if (!hand.TapOneOf(watched, ready)) return false;
            offer.asked = true;
            return true;
        }
        // The ad does not come: the bot gives up on it.
        if (hand.Now() - offer.since < kBotAdPatience) return false;
        offer.asked = true;
    }
    // Declined, or the ad asked for did not come and the offer is still there.
    return hand.TapOneOf(watched, decline);
}

bool RewardScreensBot::PlayOffer(const PanelManager& panels, IStepBotHand& hand, const char* screen,
                                 const char* decline) {
    const auto get = rewardPointsIn(panels, screen, "Btn_Get");
    const auto no = rewardPointsIn(panels, screen, decline);
    if (get.empty() && no.empty()) return false;
    return WatchOrDecline(OfferOf(screen, 0, hand.Now()), hand, screen, rewardPointsIn(panels, screen, "Btn_Get", true),
                          no);
}

bool RewardScreensBot::PlayLottery(const PanelManager& panels, IStepBotHand& hand) {
    const char* screen = UILotteryPanel::kName;
    if (const auto free = rewardPointsIn(panels, screen, "Btn_OpenFree"); !free.empty())
        return hand.TapOneOf("Lottery.Free", free);
    const auto ads = rewardPointsIn(panels, screen, "Btn_OpenAd");
    const auto close = rewardPointsIn(panels, screen, "Btn_Close");
    // Nothing in reach (an ad over the screen, or the lottery closing): wait.
    if (ads.empty() && close.empty()) return false;
    // Each box left is an offer of its own.
    return WatchOrDecline(OfferOf(screen, static_cast<int>(ads.size()), hand.Now()), hand, "Lottery",
                          rewardPointsIn(panels, screen, "Btn_OpenAd", true), close);
}

}  // namespace atelier
