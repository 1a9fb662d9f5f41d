#include "level/Module_AtlasLoader.h"

namespace atelier {

void Module_AtlasLoader::Initialize() {
    _registration =
        _requests.setHandler([this](const std::string& tag, const SpriteAtlasRequests::Callback& callback) {
            OnAtlasRequested(tag, callback);
        });
}

void Module_AtlasLoader::OnAtlasRequested(const std::string& tag,
                                          const SpriteAtlasRequests::Callback& callback) {
    // An unknown tag hands over none (the loader has logged it); the caller shows no pictures from it.
    if (callback) callback(_loader.loadSpriteAtlas(tag));
}

void Module_AtlasLoader::Dispose() {
    _registration.dispose();
    _loader.release();
}

}  // namespace atelier
