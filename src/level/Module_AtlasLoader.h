#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"

namespace atelier {

// Answers the UI's requests for sprite atlases: the atlas with the asked tag is loaded by that name,
// synchronously, through this service's own loader and handed to the caller.
class Module_AtlasLoader : public IInitializable, public IDisposable {
  public:
    explicit Module_AtlasLoader(Resources& resources)
        : _requests(resources.atlasRequests()), _loader(resources) {}

    void Initialize() override;
    void Dispose() override;

  private:
    void OnAtlasRequested(const std::string& tag, const SpriteAtlasRequests::Callback& callback);

    SpriteAtlasRequests& _requests;
    ResourceLoader _loader;
    Disposable _registration;
};

}  // namespace atelier
