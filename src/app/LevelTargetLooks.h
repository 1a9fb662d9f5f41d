#pragma once
#include <memory>

#include "content/sprites/ui_sprites.h"
#include "level/config/GameConfig.h"

namespace atelier {

// What each level of the document makes, read from its garment and its steps, for the level target
// pictures of the UI atlas.
std::shared_ptr<const content::LevelTargetLooks> LevelTargetLooksOf(const GameConfig& config);

}  // namespace atelier
