/*
 * Logs the start of the game and sets the clock's target frame rate.
 */
#include "app/GameManager.h"

#include <spdlog/spdlog.h>

#include "platform/time/frame_clock.h"

namespace atelier {

void GameManager::Initialize() {
    spdlog::info("游戏初始化");
    _clock.setTargetFrameRate(kTargetFrameRate);
}

}  // namespace atelier
