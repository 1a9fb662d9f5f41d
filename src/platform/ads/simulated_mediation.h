#pragma once
#include <optional>
#include <string>

#include "platform/ads/ad_profile.h"
#include "platform/core/disposable.h"
#include "platform/core/subject.h"

namespace atelier {

class FrameClock;
class PanelManager;
class TimerScheduler;
class AdOverlayPanel;

// A notification without a payload.
struct MediationNotice {};

// The desktop's stand-in for an ad-mediation service: one rewarded ad unit at a time. It reports itself
// initialised after a short delay, loads a rewarded ad after a load time and shows it as a full-screen
// overlay with a countdown and a close button: closing early hides it without the reward, the end of the
// countdown gives the reward and then hides it. Fill, failures and times come from its AdProfile. It runs
// on the engine's timers in real (unscaled) time, identically in the window and headless; without a panel
// manager nothing is drawn, but the ad plays the same.
class SimulatedMediation {
  public:
    static constexpr int kNoFillError = 204;
    static constexpr int kDisplayError = -23;
    static constexpr int kNotReadyError = -24;

    SimulatedMediation(const FrameClock& clock, TimerScheduler& timers, PanelManager* panels,
                       AdProfile profile);
    ~SimulatedMediation();
    SimulatedMediation(const SimulatedMediation&) = delete;
    SimulatedMediation& operator=(const SimulatedMediation&) = delete;

    // Starts the service; onInitialized() follows after the profile's start time. Later calls do nothing.
    void initialize();
    bool isInitialized() const { return initialized_; }

    // Loads a rewarded ad for the unit; onRewardedLoaded() or onRewardedLoadFailed() follows after the load
    // time. Ignored before initialisation and while an ad is loading, loaded or shown.
    void loadRewardedAd(const std::string& adUnitId);
    bool isRewardedAdReady(const std::string& adUnitId) const;
    // Shows the loaded ad (displayed, then reward and hidden, or hidden alone when closed early); an ad that
    // is not ready, or that fails to display, reports a display failure on the next frame.
    void showRewardedAd(const std::string& adUnitId);
    bool isShowing() const { return showing_; }
    // The viewer closes the ad (its close button); before the countdown ends, without the reward.
    void closeAd();
    // Seconds left on the shown ad's countdown (0 when none is shown).
    double remainingSeconds() const;

    // Privacy consent: whether its rules apply to the player, the dialogue that asks, and the answer given
    // (none until the player has answered).
    bool consentApplies() const { return profile_.consentApplies; }
    void showConsentDialog();
    std::optional<bool> consentGiven() const { return consentGiven_; }

    const AdProfile& profile() const { return profile_; }

    Subject<MediationNotice>& onInitialized() { return initialized; }
    Subject<MediationNotice>& onRewardedLoaded() { return loaded; }
    Subject<int>& onRewardedLoadFailed() { return loadFailed; }
    Subject<int>& onRewardedDisplayFailed() { return displayFailed; }
    Subject<MediationNotice>& onRewardedDisplayed() { return displayed; }
    Subject<MediationNotice>& onRewardedHidden() { return hidden; }
    Subject<MediationNotice>& onRewardReceived() { return rewardReceived; }

  private:
    void finishLoad();
    void updateShown();
    void hide();

    const FrameClock& clock_;
    TimerScheduler& timers_;
    PanelManager* panels_;
    AdProfile profile_;
    bool started_ = false;
    bool initialized_ = false;
    bool loading_ = false;
    bool ready_ = false;
    bool showing_ = false;
    int loadsDone_ = 0;
    double shownAt_ = 0.0;
    std::string unitId_;
    Disposable pending_;
    Disposable displayNotice_;
    Disposable countdown_;
    AdOverlayPanel* overlay_ = nullptr;
    std::optional<bool> consentGiven_;

    Subject<MediationNotice> initialized;
    Subject<MediationNotice> loaded;
    Subject<int> loadFailed;
    Subject<int> displayFailed;
    Subject<MediationNotice> displayed;
    Subject<MediationNotice> hidden;
    Subject<MediationNotice> rewardReceived;
};

}  // namespace atelier
