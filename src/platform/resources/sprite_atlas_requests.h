#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/disposable.h"
#include "platform/ui/sprite_atlas.h"

namespace atelier {

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

// Where the UI asks for a sprite atlas by tag. The game registers one handler that loads the atlas and
// hands it to the callback; while no handler is registered a request is refused and logged.
class SpriteAtlasRequests {
  public:
    using Callback = std::function<void(SpriteAtlasPtr)>;
    using Handler = std::function<void(const std::string& tag, const Callback& callback)>;

    // Replaces any earlier handler. Disposing the result unregisters it (only if it is still the one).
    Disposable setHandler(Handler handler);
    bool hasHandler() const { return static_cast<bool>(handler_); }

    // Asks the handler for the atlas. False when there is no handler; the callback is then not called.
    bool request(const std::string& tag, const Callback& callback);

  private:
    Handler handler_;
    std::uint64_t generation_ = 0;
};

}  // namespace atelier
