#pragma once
#include <string>

#include "ads/IAds.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class AudioService;
class EventBus;
class FrameClock;
class SimulatedMediation;
class TimerScheduler;

// The reward-ad provider on top of the mediation service: it loads a rewarded ad once the service is up and
// again after every ad, retries failed loads after 2, 4, 8 ... s, keeps the one pending request (a newer
// one replaces it) and ends it from the service's notifications, whichever of reward and hiding comes
// first. While an ad is displayed the game's time and music stand still.
class SDK_Max : public IAds, public IInitializable, public IDisposable {
  public:
    SDK_Max(SimulatedMediation& mediation, EventBus& bus, TimerScheduler& timers, FrameClock& clock,
            AudioService& audio, std::string rewardedAdUnitId);

    void Initialize() override;
    void Dispose() override;

    bool M_RewardAdReady() const override;
    void M_PlayRewardAd(RewardAdName name, const AdsEventInfo& info, CallbackRewardAd callback) override;
    void M_PlayRewardAdSuccess(RewardAdName name, const AdsEventInfo& info,
                               CallbackRewardAd callback) override;
    void M_PlayRewardAdFailed(RewardAdName name, const AdsEventInfo& info,
                              CallbackRewardAd callback) override;
    void M_PublishOpenRewardAdStartEvent(RewardAdName name, const AdsEventInfo& info) override;
    void M_PublishOpenRewardAdSuccessEvent(RewardAdName name, const AdsEventInfo& info) override;
    bool M_ShowGDPRButton() const override;
    void M_OpenGDPR() override;

    // Failed loads since the last successful one.
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    // Whether a request waits for its outcome.
    bool HasPendingRequest() const { return static_cast<bool>(m_tempRewardAdCallback); }

  private:
    void OnSdkInitialized();
    void LoadRewardedAd();
    void OnRewardedAdLoadFailed(int errorCode);
    void OnRewardedAdEnded();
    void OnRewardReceived();
    void PauseTime();
    void ResumeTime();

    SimulatedMediation& _mediation;
    EventBus& _bus;
    TimerScheduler& _timers;
    FrameClock& _clock;
    AudioService& _audio;
    std::string m_rewardedAdUnitId;
    int rewardedRetryAttempt = 0;
    RewardAdName m_tempRewardAdName = RewardAdName::RewardAd_EnterVipLevel_;
    AdsEventInfo m_tempRewardAdsEventInfo{};
    CallbackRewardAd m_tempRewardAdCallback{};
    CompositeDisposable _subscriptions;
    Disposable _retry;
};

}  // namespace atelier
