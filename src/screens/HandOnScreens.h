#pragma once
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/ui/panel_manager.h"

namespace atelier {

// The screens the reward screens hand the flow on to, by their panel names.
inline constexpr const char* kBigLevelRewardScreen = "UIDayRewardPanel";
inline constexpr const char* kLotteryScreen = "UILotteryPanel";

// Whether `screen` is part of the game yet; a screen that is not is passed over (said in the log) and the
// flow goes on to what comes after it.
inline bool HandOnScreenReady(const PanelManager& panels, std::string_view from, const char* screen) {
    if (panels.isRegistered(screen)) return true;
    spdlog::info("{}: {} is not part of the game yet; the next level comes", from, screen);
    return false;
}

}  // namespace atelier
