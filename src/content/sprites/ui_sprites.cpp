#include "content/sprites/ui_sprites.h"

namespace atelier::content {

std::optional<SpritePicture> BuildUiSprite(std::string_view name) {
    if (auto picture = BuildWidgetSprite(name)) return picture;
    if (auto picture = BuildObjectSprite(name)) return picture;
    if (auto picture = BuildScreenSprite(name)) return picture;
    if (auto picture = BuildUnlockSprite(name)) return picture;
    if (auto picture = BuildRewardSprite(name)) return picture;
    if (auto picture = BuildFurnitureSprite(name)) return picture;
    return BuildLevelSprite(name);
}

void RegisterUiAtlas(SpriteAtlasLibrary& library) {
    library.registerAtlas(kUiAtlasName, [](std::string_view name) { return BuildUiSprite(name); });
}

}  // namespace atelier::content
