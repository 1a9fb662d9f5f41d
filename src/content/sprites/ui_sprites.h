#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ui/sprite_atlas.h"

namespace atelier::content {

inline constexpr const char* kUiAtlasName = "SpriteAtlas_UI";

// What a level makes, for its target pictures "LevelTarget_N" (level N of the document) and
// "VipLevelTarget_N" (VIP level N).
struct LevelTargetLook {
    int garment = 0;             // the level's garment
    bool garmentWorked = false;  // one of its steps works on the garment
    int accessory = 0;           // the first accessory a makeup step offers; 0 without one
    int puzzlePiece = 0;         // the accessory a puzzle step fits together; 0 without one
    bool necklace = false;       // it strings a necklace
    int polish = 0;              // the first nail polish a nail step offers; 0 without one
};
struct LevelTargetLooks {
    std::map<int, LevelTargetLook> levels;
    std::map<int, LevelTargetLook> vipLevels;
};

// Every picture of the UI atlas, drawn by name: buttons, switches, tabs, frames, icons, the tutorial hand,
// level targets, order cards, object pictures and their shadows, tool pictures, furniture cards. None for a
// name the game does not have.
// The level targets show what `targets` says each level makes; without it (or for a level it does not
// list) a garment of the level's number.
std::optional<SpritePicture> BuildUiSprite(std::string_view name, const LevelTargetLooks* targets = nullptr);

// The families, one per file.
std::optional<SpritePicture> BuildWidgetSprite(std::string_view name);  // buttons, frames, icons
std::optional<SpritePicture> BuildObjectSprite(std::string_view name);  // unlockable objects and tools
std::optional<SpritePicture> BuildLevelSprite(std::string_view name,  // targets, orders, makeup, furniture
                                              const LevelTargetLooks* targets = nullptr);
std::optional<SpritePicture> BuildScreenSprite(std::string_view name);  // start and playing screens
std::optional<SpritePicture> BuildUnlockSprite(std::string_view name);  // the unlock screens
std::optional<SpritePicture> BuildRewardSprite(std::string_view name);  // big-level reward, lottery, reel
// "FurnitureIcon_" + a furniture template: the buy buttons' pictures (content/furniture/).
std::optional<SpritePicture> BuildFurnitureSprite(std::string_view name);

// The picture of accessory "Makeup_N" in the makeup choice row (a gift for a number without one).
SpritePicture AccessoryPicture(int number);

// Makes "SpriteAtlas_UI" loadable by name, its level targets drawn from `targets`.
void RegisterUiAtlas(SpriteAtlasLibrary& library, std::shared_ptr<const LevelTargetLooks> targets = nullptr);

}  // namespace atelier::content
