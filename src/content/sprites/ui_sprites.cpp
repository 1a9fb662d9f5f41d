/*
 * Finds a picture by asking each family in turn and taking the first that knows the name, and
 * registers that search as the atlas's source.
 */
#include "content/sprites/ui_sprites.h"

namespace atelier::content {

std::optional<SpritePicture> BuildUiSprite(std::string_view name, const LevelTargetLooks* targets) {
    if (auto picture = BuildWidgetSprite(name)) return picture;
    if (auto picture = BuildObjectSprite(name)) return picture;
    if (auto picture = BuildScreenSprite(name)) return picture;
    if (auto picture = BuildUnlockSprite(name)) return picture;
    if (auto picture = BuildRewardSprite(name)) return picture;
    if (auto picture = BuildFurnitureSprite(name)) return picture;
    // Last in the chain, so its empty result means no family knows the name.
    return BuildLevelSprite(name, targets);
}

void RegisterUiAtlas(SpriteAtlasLibrary& library, std::shared_ptr<const LevelTargetLooks> targets) {
    // The lambda owns a share of `targets`, which keeps the raw pointer it passes on valid.
    library.registerAtlas(kUiAtlasName, [targets = std::move(targets)](std::string_view name) {
        return BuildUiSprite(name, targets.get());
    });
}

}  // namespace atelier::content
