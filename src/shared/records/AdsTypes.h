#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/trace/trace_fields.h"

namespace atelier {

// How a reward-ad request ended, as handed to the screen that asked for it.
enum class AdState : int32_t {
    LoadFailed = 0,    // no ad was ready; nothing was shown
    CloseEarly = 1,    // an ad was shown but closed without the reward, or failed to display
    PlayComplete = 2,  // the player earned the reward
};
ATELIER_ENUM_NAMES(AdState, LoadFailed, CloseEarly, PlayComplete)

// Where a reward ad is offered. The member names are also the "Place" reported to analytics.
enum class RewardAdName : int32_t {
    RewardAd_EnterVipLevel_ = 0,
    RewardAd_GetDoubleCoin_ = 1,
    RewardAd_GetDayCompleteCoin_ = 2,
    RewardAd_UnlockNewObject_ = 3,
    RewardAd_UpgradeFurniture_ = 4,
    RewardAd_UnlockWith1Of3_ = 5,
    RewardAd_UnlockWithModelsTake_ = 6,
};
ATELIER_ENUM_NAMES(RewardAdName, RewardAd_EnterVipLevel_, RewardAd_GetDoubleCoin_,
                   RewardAd_GetDayCompleteCoin_, RewardAd_UnlockNewObject_, RewardAd_UpgradeFurniture_,
                   RewardAd_UnlockWith1Of3_, RewardAd_UnlockWithModelsTake_)

// Context of a reward-ad request for the analytics reports.
struct AdsEventInfo {
    int m_Level = 0;       // the level counter when the ad was asked for
    std::string m_Item{};  // what the ad is for (an object id, say); empty when nothing in particular

    bool operator==(const AdsEventInfo&) const = default;
};
ATELIER_DESCRIBE(AdsEventInfo, m_Level, m_Item)

// Called at most once per request with its outcome.
using CallbackRewardAd = std::function<void(AdState)>;
// Called when a reward ad has finished loading and can be shown.
using CallbackRewardAdLoadSuccess = std::function<void()>;

}  // namespace atelier
