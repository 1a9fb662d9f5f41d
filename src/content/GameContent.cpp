/*
 * Fills a ContentRegistry by passing the same object to one register function per content family,
 * then adds a single cloth material directly. GameContent wraps that filling in a function-local
 * static, so the work happens on the first call and later calls return the same registry.
 */
#include "content/GameContent.h"

#include "content/AccessoryContent.h"
#include "content/CoinJarContent.h"
#include "content/ContentArt.h"
#include "content/GarmentContent.h"
#include "content/ModelContent.h"
#include "content/RoomContent.h"
#include "content/ShowcaseToolContent.h"
#include "content/ToolContent.h"
#include "content/effects/EffectContent.h"
#include "content/furniture/FurnitureModels.h"
#include "content/timeline/TimeLineContent.h"

namespace atelier {

void RegisterGameContent(ContentRegistry& registry) {
    content::registerModelContent(registry);
    content::registerGarmentContent(registry);
    content::registerRoomContent(registry);
    content::registerEffectContent(registry);
    content::registerAccessoryContent(registry);
    content::registerTimeLineContent(registry);
    content::registerToolContent(registry);
    content::registerShowcaseToolContent(registry);
    content::registerCoinJarContent(registry);
    content::registerFurnitureContent(registry);
    // The plain cloth material the printing step copies a garment's look onto.
    registry.addMaterial("Mat_Cloth_Normal",
                         [](Resources&) { return content::toon(Color::white(), content::clothLook()); });
}

std::shared_ptr<const ContentRegistry> GameContent() {
    // The language runs this initializer once even if several threads make the first call
    // together. The registry is filled while still mutable, then held through a pointer to const,
    // so new content belongs in RegisterGameContent.
    static const std::shared_ptr<const ContentRegistry> registry = [] {
        auto built = std::make_shared<ContentRegistry>();
        RegisterGameContent(*built);
        return built;
    }();
    return registry;
}

}  // namespace atelier
