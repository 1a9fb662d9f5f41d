/*
 * Drives rewarded ads through a mediation layer and turns its notices into an answer for the
 * pending request. Once the mediation reports that it is initialised, the ad handlers are attached
 * and the first ad is loaded; after that, each hidden or failed display loads the next one, and a
 * failed load is retried after a growing wait. The stored callback doubles as the sign that an
 * answer is still owed: the reward or the ending, whichever comes first, takes it and empties it.
 * Game time and music stop while an ad is displayed.
 */
#include "ads/SDK_Max.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/ads/simulated_mediation.h"
#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "shared/events/AdsEvents.h"

namespace atelier {

namespace {

// The analytics report of a reward ad: its place, the level padded to four digits, and what it is for (the
// place again when the request names nothing).
Event_SDK_MissionCustom RewardAdMission(std::string name, RewardAdName place, const AdsEventInfo& info) {
    Event_SDK_MissionCustom mission;
    mission._Name = std::move(name);
    const std::string placeName(enumName(place));
    mission._Parameters["Place"] = placeName;
    // Zeros fill on the left to a width of four, so level 7 becomes "0007"; anything longer is
    // kept whole.
    mission._Parameters["Level"] = fmt::format("{:0>4}", info.m_Level);
    mission._Parameters["Item"] = info.m_Item.empty() ? placeName : info.m_Item;
    return mission;
}

}  // namespace

SDK_Max::SDK_Max(SimulatedMediation& mediation, EventBus& bus, TimerScheduler& timers, FrameClock& clock,
                 AudioService& audio, std::string rewardedAdUnitId)
    : _mediation(mediation),
      _bus(bus),
      _timers(timers),
      _clock(clock),
      _audio(audio),
      m_rewardedAdUnitId(std::move(rewardedAdUnitId)) {}

void SDK_Max::Initialize() {
    // Subscribed before initialize() is called, so a notice raised during that call is not missed.
    _subscriptions.add(
        _mediation.onInitialized().subscribe([this](const MediationNotice&) { OnSdkInitialized(); }));
    _mediation.initialize();
}

void SDK_Max::Dispose() {
    _subscriptions.dispose();
    _retry.dispose();
}

// The handlers are attached before the first load is requested, so its result finds them in place.
void SDK_Max::OnSdkInitialized() {
    _subscriptions.add(_mediation.onRewardedLoaded().subscribe(
        [this](const MediationNotice&) { rewardedRetryAttempt = 0; }));
    _subscriptions.add(_mediation.onRewardedLoadFailed().subscribe(
        [this](const int& code) { OnRewardedAdLoadFailed(code); }));
    _subscriptions.add(_mediation.onRewardedDisplayFailed().subscribe([this](const int& code) {
        // A failed display is answered like an ad closed early, and the next ad is loaded.
        spdlog::info("激励视频展示失败 {}", code);
        OnRewardedAdEnded();
    }));
    _subscriptions.add(
        _mediation.onRewardedDisplayed().subscribe([this](const MediationNotice&) { PauseTime(); }));
    _subscriptions.add(
        _mediation.onRewardedHidden().subscribe([this](const MediationNotice&) { OnRewardedAdEnded(); }));
    _subscriptions.add(
        _mediation.onRewardReceived().subscribe([this](const MediationNotice&) { OnRewardReceived(); }));
    LoadRewardedAd();
}

void SDK_Max::LoadRewardedAd() {
    _mediation.loadRewardedAd(m_rewardedAdUnitId);
}

void SDK_Max::OnRewardedAdLoadFailed(int errorCode) {
    ++rewardedRetryAttempt;
    // The counter is raised first, so the waits run 2, 4, 8 seconds and so on until a successful
    // load sets it back to 0.
    const double wait = std::pow(2.0, rewardedRetryAttempt);
    spdlog::info("激励视频加载失败 {}，{} 秒后重试", errorCode, wait);
    // Unscaled time keeps the wait running even while the game's time scale is 0.
    _retry = _timers.after(
        wait, [this] { LoadRewardedAd(); }, TimerScheduler::TimeKind::Unscaled);
    ResumeTime();
}

bool SDK_Max::M_RewardAdReady() const {
    return _mediation.isRewardedAdReady(m_rewardedAdUnitId);
}

void SDK_Max::M_PlayRewardAd(RewardAdName name, const AdsEventInfo& info, CallbackRewardAd callback) {
    // Stored before the ad is shown, because the mediation's notices do not name the request and
    // the handlers read it from these fields.
    m_tempRewardAdName = name;
    m_tempRewardAdsEventInfo = info;
    m_tempRewardAdCallback = std::move(callback);
    M_PublishOpenRewardAdStartEvent(name, info);
    if (_mediation.isRewardedAdReady(m_rewardedAdUnitId)) _mediation.showRewardedAd(m_rewardedAdUnitId);
}

// Answers with the reward as soon as it is earned, which may be before the ad is hidden. The next
// ad is not loaded here but when the display ends.
void SDK_Max::OnRewardReceived() {
    M_PlayRewardAdSuccess(m_tempRewardAdName, m_tempRewardAdsEventInfo, m_tempRewardAdCallback);
    ResumeTime();
}

void SDK_Max::OnRewardedAdEnded() {
    // When the reward has already emptied the stored callback, this returns without calling
    // anything. If the ad ends first, the request is answered CloseEarly and a later reward notice
    // finds no callback.
    M_PlayRewardAdFailed(m_tempRewardAdName, m_tempRewardAdsEventInfo, m_tempRewardAdCallback);
    LoadRewardedAd();
    ResumeTime();
}

// The callback is taken by value, so emptying the stored one below leaves this copy intact to be
// called. An empty callback means the request was already answered, and then no success report is
// published either.
void SDK_Max::M_PlayRewardAdSuccess(RewardAdName name, const AdsEventInfo& info, CallbackRewardAd callback) {
    if (!callback) return;
    // Cleared before the call: a screen that asks for its next ad from the callback keeps that request.
    m_tempRewardAdCallback = nullptr;
    callback(AdState::PlayComplete);
    M_PublishOpenRewardAdSuccessEvent(name, info);
}

void SDK_Max::M_PlayRewardAdFailed(RewardAdName /*name*/, const AdsEventInfo& /*info*/,
                                   CallbackRewardAd callback) {
    if (!callback) return;
    // Emptied before the call here too, so a new request made from the callback is not wiped
    // afterwards.
    m_tempRewardAdCallback = nullptr;
    callback(AdState::CloseEarly);
}

void SDK_Max::M_PublishOpenRewardAdStartEvent(RewardAdName name, const AdsEventInfo& info) {
    _bus.publish(RewardAdMission("RewardAdStart", name, info));
}

void SDK_Max::M_PublishOpenRewardAdSuccessEvent(RewardAdName name, const AdsEventInfo& info) {
    _bus.publish(RewardAdMission("RewardAdSuccess", name, info));
}

bool SDK_Max::M_ShowGDPRButton() const {
    return _mediation.consentApplies();
}

void SDK_Max::M_OpenGDPR() {
    _mediation.showConsentDialog();
}

void SDK_Max::PauseTime() {
    _clock.setTimeScale(0.0f);
    _audio.setMusicVolume(0.0f);
}

// Sets full speed and volume instead of restoring earlier values, so the repeated calls for a
// reward and then a close end in the same state.
void SDK_Max::ResumeTime() {
    _clock.setTimeScale(1.0f);
    _audio.setMusicVolume(1.0f);
}

}  // namespace atelier
