#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace atelier {

// How the desktop's simulated mediation service behaves: when it is up, how long a rewarded ad takes to
// load and to watch, and what goes wrong. All times are real (unscaled) seconds, so an ad keeps counting
// while the game's time stands still.
struct AdProfile {
    double initSeconds = 1.0;         // from start until the service reports itself initialised
    double loadSeconds = 2.0;         // from a load request until the ad is loaded (or the load fails)
    bool fill = true;                 // false: every load fails with "no fill"
    int failedLoads = 0;              // the first N loads fail even with fill
    bool displayFails = false;        // every show fails to display
    double watchSeconds = 5.0;        // the countdown until the reward
    double closeAfterSeconds = -1.0;  // >= 0: the viewer closes the ad after this long (before the reward)
    bool consentApplies = true;  // privacy-consent rules apply to the player (the settings screen's button)
};

// The profiles of --ads: "ready" (up and loaded at once), "slow" (late start, long loads), "no-fill",
// "fail-display", "close-early". None for any other name.
std::optional<AdProfile> AdProfileNamed(std::string_view name);
// The profile names, for help and error texts: "ready|slow|no-fill|fail-display|close-early".
std::string AdProfileNames();

}  // namespace atelier
