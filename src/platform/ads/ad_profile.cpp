/*
 * Turns a profile name into settings for the simulated ad service, where a name changes just the
 * fields in which it differs from AdProfile's defaults.
 */
#include "platform/ads/ad_profile.h"

#include <array>
#include <utility>

namespace atelier {

namespace {

AdProfile MakeProfile(std::string_view name) {
    AdProfile p;
    if (name == "ready") {
        p.initSeconds = 0.2;
        p.loadSeconds = 0.3;
    } else if (name == "slow") {
        p.initSeconds = 3.0;
        p.loadSeconds = 8.0;
    } else if (name == "no-fill") {
        p.fill = false;
    } else if (name == "fail-display") {
        p.displayFails = true;
    } else if (name == "close-early") {
        // Less than the default watchSeconds of 5.0, so the ad closes before its reward.
        p.closeAfterSeconds = 1.5;
    }
    return p;
}

// A new profile needs an entry here as well as a branch in MakeProfile; without the entry
// AdProfileNamed returns none for it.
constexpr std::array<std::string_view, 5> kNames{"ready", "slow", "no-fill", "fail-display", "close-early"};

}  // namespace

std::optional<AdProfile> AdProfileNamed(std::string_view name) {
    for (std::string_view known : kNames)
        if (known == name) return MakeProfile(name);
    return std::nullopt;
}

std::string AdProfileNames() {
    std::string out;
    for (std::string_view name : kNames) {
        if (!out.empty()) out += '|';
        out += name;
    }
    return out;
}

}  // namespace atelier
