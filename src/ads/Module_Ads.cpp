#include "ads/Module_Ads.h"

#include <memory>

#include "platform/core/event_bus.h"
#include "platform/time/timer_scheduler.h"
#include "shared/events/AdsEvents.h"

namespace atelier {

namespace {
// A watch that found an ad keeps the others running this much longer before it ends them all.
constexpr double kWatchLinger = 1.0;
constexpr double kWatchPeriod = 1.0;
}  // namespace

void Module_Ads::Initialize() {
    _subscriptions.add(_bus.subscribe<Event_SDK_OpenRewardAd>(
        [this](const Event_SDK_OpenRewardAd& e) { OpenRewardAd(e.m_Name, e.m_Info, e.m_Callback); }));
    _subscriptions.add(_bus.subscribe<Event_SDK_JudgeRewardAdState>(
        [this](const Event_SDK_JudgeRewardAdState& e) { JudgeRewardAdState(e.m_callback); }));
    _subscriptions.add(_bus.subscribe<Event_SDK_StopJudgeRewardAdState>(
        [this](const Event_SDK_StopJudgeRewardAdState&) { m_judgeRewardAdStateDisposable.clear(); }));
}

void Module_Ads::Dispose() {
    _subscriptions.dispose();
    m_judgeRewardAdStateDisposable.dispose();
}

void Module_Ads::OpenRewardAd(RewardAdName name, const AdsEventInfo& info, const CallbackRewardAd& callback) {
    if (!_ads.M_RewardAdReady()) {
        if (callback) callback(AdState::LoadFailed);
        return;
    }
    _ads.M_PlayRewardAd(name, info, callback);
}

void Module_Ads::JudgeRewardAdState(const CallbackRewardAdLoadSuccess& callback) {
    // One watch: a check now and then every second until it finds an ad, calls back once and, a second
    // later, ends every watch.
    auto found = std::make_shared<bool>(false);
    auto check = [this, callback, found] {
        if (*found || !_ads.M_RewardAdReady()) return;
        *found = true;
        if (callback) callback();
        m_judgeRewardAdStateDisposable.add(
            _timers.after(kWatchLinger, [this] { m_judgeRewardAdStateDisposable.clear(); }));
    };
    check();
    if (*found) return;
    m_judgeRewardAdStateDisposable.add(_timers.every(kWatchPeriod, check));
}

}  // namespace atelier
