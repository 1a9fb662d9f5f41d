#pragma once
#include "ads/IAds.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class TimerScheduler;

// The game's reward-ad service. Screens reach it only through messages: a request for an ad
// (Event_SDK_OpenRewardAd) ends with exactly one call of its callback, LoadFailed at once when no ad is
// loaded; a readiness watch (Event_SDK_JudgeRewardAdState) calls back once an ad is loaded, checking at once
// and then every second; Event_SDK_StopJudgeRewardAdState ends every running watch. The provider is IAds.
class Module_Ads : public IInitializable, public IDisposable {
  public:
    Module_Ads(EventBus& bus, TimerScheduler& timers, IAds& ads) : _bus(bus), _timers(timers), _ads(ads) {}

    void Initialize() override;
    void Dispose() override;

    // The settings screen's privacy button: whether to offer it, and its dialogue.
    bool M_ShowGDPRButton() const { return _ads.M_ShowGDPRButton(); }
    void M_OpenGDPR() { _ads.M_OpenGDPR(); }

  private:
    void OpenRewardAd(RewardAdName name, const AdsEventInfo& info, const CallbackRewardAd& callback);
    void JudgeRewardAdState(const CallbackRewardAdLoadSuccess& callback);

    EventBus& _bus;
    TimerScheduler& _timers;
    IAds& _ads;
    CompositeDisposable _subscriptions;
    // Every running readiness watch; one watch that finds an ad ends them all a second later.
    CompositeDisposable m_judgeRewardAdStateDisposable;
};

}  // namespace atelier
