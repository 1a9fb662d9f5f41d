/*
 * Plays the life of a rewarded ad as a set of flags moved on by timers, with the results sent out
 * through subjects. The calls build on each other: a load needs the finished initialisation, and a
 * show needs a loaded ad of the same unit. While an ad is shown, updateShown compares the clock
 * with the start time every frame. Both ways out, the earned reward and the early close, end in
 * hide.
 */
#include "platform/ads/simulated_mediation.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/ads/ad_overlay_panel.h"
#include "platform/ads/consent_dialog_panel.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "platform/ui/panel_manager.h"

namespace atelier {

namespace {
constexpr auto kRealTime = TimerScheduler::TimeKind::Unscaled;
}

SimulatedMediation::SimulatedMediation(const FrameClock& clock, TimerScheduler& timers, PanelManager* panels,
                                       AdProfile profile)
    : clock_(clock), timers_(timers), panels_(panels), profile_(profile) {
    if (panels_ && !panels_->isRegistered(AdOverlayPanel::kName))
        panels_->registerPanel(
            AdOverlayPanel::kName, [this] { return std::make_unique<AdOverlayPanel>([this] { closeAd(); }); },
            [](GameObject& root) { AdOverlayPanel::BuildView(root); });
    if (panels_ && !panels_->isRegistered(ConsentDialogPanel::kName))
        panels_->registerPanel(
            ConsentDialogPanel::kName,
            [this] {
                return std::make_unique<ConsentDialogPanel>([this](bool agreed) {
                    consentGiven_ = agreed;
                    spdlog::info("simulated ads: consent {}", agreed ? "given" : "declined");
                    panels_->close(ConsentDialogPanel::kName);
                });
            },
            [](GameObject& root) { ConsentDialogPanel::BuildView(root); });
}

void SimulatedMediation::showConsentDialog() {
    if (panels_) panels_->open(ConsentDialogPanel::kName, UILevel::Forward);
}

SimulatedMediation::~SimulatedMediation() {
    // The timer callbacks capture this, so they must not run once the service is gone.
    pending_.dispose();
    displayNotice_.dispose();
    countdown_.dispose();
}

void SimulatedMediation::initialize() {
    // started_ is set at once but initialized_ only when the timer fires, so a second call during
    // the wait does not start the delay again.
    if (started_) return;
    started_ = true;
    pending_ = timers_.after(
        profile_.initSeconds,
        [this] {
            initialized_ = true;
            spdlog::info("simulated ads: initialised");
            initialized.onNext({});
        },
        kRealTime);
}

void SimulatedMediation::loadRewardedAd(const std::string& adUnitId) {
    if (!initialized_ || loading_ || ready_ || showing_) return;
    loading_ = true;
    unitId_ = adUnitId;
    pending_ = timers_.after(
        profile_.loadSeconds, [this] { finishLoad(); }, kRealTime);
}

void SimulatedMediation::finishLoad() {
    // Cleared before the notices go out, so a loadFailed subscriber that asks for another load is
    // not turned away by the loading_ check.
    loading_ = false;
    // loadsDone_ still excludes this load here: with failedLoads = 2, the counts 0 and 1 fail and
    // the third load succeeds, given fill.
    const bool fails = !profile_.fill || loadsDone_ < profile_.failedLoads;
    ++loadsDone_;
    if (fails) {
        loadFailed.onNext(kNoFillError);
        return;
    }
    ready_ = true;
    loaded.onNext({});
}

bool SimulatedMediation::isRewardedAdReady(const std::string& adUnitId) const {
    return ready_ && !showing_ && adUnitId == unitId_;
}

void SimulatedMediation::showRewardedAd(const std::string& adUnitId) {
    if (showing_) return;
    if (!isRewardedAdReady(adUnitId) || profile_.displayFails) {
        // A failed show uses up the loaded ad, as a real one does.
        const int code = isRewardedAdReady(adUnitId) ? kDisplayError : kNotReadyError;
        ready_ = false;
        displayNotice_ = timers_.nextFrame([this, code] { displayFailed.onNext(code); });
        return;
    }
    ready_ = false;
    showing_ = true;
    shownAt_ = clock_.unscaledTime();
    if (panels_) overlay_ = panels_->open<AdOverlayPanel>(AdOverlayPanel::kName, UILevel::Forward);
    if (overlay_) overlay_->ShowRemaining(profile_.watchSeconds);
    displayed.onNext({});
    countdown_ = timers_.everyFrame([this] { updateShown(); });
}

double SimulatedMediation::remainingSeconds() const {
    if (!showing_) return 0.0;
    return std::max(0.0, profile_.watchSeconds - (clock_.unscaledTime() - shownAt_));
}

void SimulatedMediation::updateShown() {
    if (!showing_) return;
    const double elapsed = clock_.unscaledTime() - shownAt_;
    // A negative closeAfterSeconds turns this off. With 1.5 and a watch time of 5.0, the first
    // frame at or after 1.5 closes the ad without a reward; if one long frame jumps from 1.4 to
    // 5.2, the upper bound fails and the reward is given instead.
    if (profile_.closeAfterSeconds >= 0.0 && elapsed >= profile_.closeAfterSeconds &&
        elapsed < profile_.watchSeconds) {
        closeAd();
        return;
    }
    if (overlay_) overlay_->ShowRemaining(remainingSeconds());
    // The tolerance keeps rounding in the clock's sums from costing an extra frame when elapsed
    // lands a hair below watchSeconds.
    if (elapsed + 1e-9 < profile_.watchSeconds) return;
    // Sent before hide, so a subscriber to hidden already knows whether the reward was earned.
    rewardReceived.onNext({});
    hide();
}

void SimulatedMediation::closeAd() {
    if (!showing_) return;
    hide();
}

void SimulatedMediation::hide() {
    // Cleared first, so that a closeAd call made from a hidden subscriber returns at once instead
    // of hiding twice.
    showing_ = false;
    countdown_.dispose();
    if (panels_ && overlay_) panels_->close(AdOverlayPanel::kName);
    overlay_ = nullptr;
    hidden.onNext({});
}

}  // namespace atelier
