#pragma once
#include "shared/records/AdsTypes.h"

namespace atelier {

// A reward-ad provider as the ads service drives it: whether an ad can be shown now, showing one for a
// request, finishing a request with or without the reward, the analytics reports, and the privacy consent.
class IAds {
  public:
    virtual ~IAds() = default;
    // Whether a reward ad is loaded and can be shown now.
    virtual bool M_RewardAdReady() const = 0;
    // Shows a reward ad for this request; it becomes the pending request (replacing an older one).
    virtual void M_PlayRewardAd(RewardAdName name, const AdsEventInfo& info, CallbackRewardAd callback) = 0;
    // Finishes a request with the reward.
    virtual void M_PlayRewardAdSuccess(RewardAdName name, const AdsEventInfo& info,
                                       CallbackRewardAd callback) = 0;
    // Finishes a request without the reward.
    virtual void M_PlayRewardAdFailed(RewardAdName name, const AdsEventInfo& info,
                                      CallbackRewardAd callback) = 0;
    // Reports that a reward ad starts ("RewardAdStart").
    virtual void M_PublishOpenRewardAdStartEvent(RewardAdName name, const AdsEventInfo& info) = 0;
    // Reports that a reward was earned ("RewardAdSuccess").
    virtual void M_PublishOpenRewardAdSuccessEvent(RewardAdName name, const AdsEventInfo& info) = 0;
    // Whether the privacy-consent button should be offered.
    virtual bool M_ShowGDPRButton() const = 0;
    // Opens the privacy-consent dialogue.
    virtual void M_OpenGDPR() = 0;
};

}  // namespace atelier
