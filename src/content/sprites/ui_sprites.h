#pragma once
#include <optional>
#include <string_view>

#include "platform/ui/sprite_atlas.h"

namespace atelier::content {

inline constexpr const char* kUiAtlasName = "SpriteAtlas_UI";

// Every picture of the UI atlas, drawn by name: buttons, switches, tabs, frames, icons, the tutorial hand,
// level targets, order cards, object pictures and their shadows, tool pictures, furniture cards. None for a
// name the game does not have.
std::optional<SpritePicture> BuildUiSprite(std::string_view name);

// The families, one per file.
std::optional<SpritePicture> BuildWidgetSprite(std::string_view name);  // buttons, frames, icons
std::optional<SpritePicture> BuildObjectSprite(std::string_view name);  // unlockable objects and tools
std::optional<SpritePicture> BuildLevelSprite(std::string_view name);   // targets, orders, makeup, furniture
std::optional<SpritePicture> BuildScreenSprite(std::string_view name);  // start and playing screens
std::optional<SpritePicture> BuildUnlockSprite(std::string_view name);  // the unlock screens
std::optional<SpritePicture> BuildRewardSprite(std::string_view name);  // big-level reward, lottery, reel
// "FurnitureIcon_" + a furniture template: the buy buttons' pictures (content/furniture/).
std::optional<SpritePicture> BuildFurnitureSprite(std::string_view name);

// The picture of accessory "Makeup_N" in the makeup choice row (a gift for a number without one).
SpritePicture AccessoryPicture(int number);

// Makes "SpriteAtlas_UI" loadable by name.
void RegisterUiAtlas(SpriteAtlasLibrary& library);

}  // namespace atelier::content
