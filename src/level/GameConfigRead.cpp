/*
 * Copies the document's tables into public members; until Initialize runs they are empty and
 * AllLevelNumber is 0.
 */
#include "level/GameConfigRead.h"

#include <spdlog/spdlog.h>

namespace atelier {

void GameConfigRead::Initialize() {
    Characters = _document.Characters;
    Levels = _document.Levels;
    VipLevels = _document.VipLevels;
    Colors = _document.Colors;
    PuzzlePointTexts = _document.PuzzlePointTexts;
    AllLevelNumber = static_cast<int>(Levels.size());
    spdlog::info("关卡数据读取成功");
}

}  // namespace atelier
