#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/random/random_source.h"

namespace atelier {

class IStepBotHand;
class PanelManager;

// How the autoplay bot meets the offers after a level: the big-level reward, the lottery's gift boxes and
// the salesman's offer. On each offer it either watches the ad or declines, chosen from the run's seed (its
// own stream, so the steps' choices stay as they were); when an ad it asked for does not come, it declines.
class RewardScreensBot {
  public:
    explicit RewardScreensBot(std::uint64_t seed) : _random(seed ^ 0x5bd1e9955bd1e995ull) {}

    // One look before a frame: true when it pressed.
    bool Play(const PanelManager& panels, IStepBotHand& hand);

  private:
    // One offer on screen: whether the bot watches its ad, and whether it asked for it already.
    struct Offer {
        int key = -1;
        bool watch = false;
        bool asked = false;
        double since = 0.0;  // when it came on screen
    };
    // An offer with Get (its ad) and a way to decline: the big-level reward, the salesman's offer.
    bool PlayOffer(const PanelManager& panels, IStepBotHand& hand, const char* screen, const char* decline);
    bool PlayLottery(const PanelManager& panels, IStepBotHand& hand);
    // The offer of that screen, decided afresh when its key changes.
    Offer& OfferOf(const std::string& screen, int key, double now);
    // Watches the ad (one of `ready`, the offers whose ad is ready) or declines (`decline`), as the offer
    // says; an ad that is not ready within a few seconds is declined.
    bool WatchOrDecline(Offer& offer, IStepBotHand& hand, const char* watched,
                        const std::vector<glm::vec2>& ready, const std::vector<glm::vec2>& decline);

    RandomSource _random;
    std::map<std::string, Offer> _offers;
};

}  // namespace atelier
