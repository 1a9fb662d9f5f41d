/*
 * Keeps one handler that loads atlases and passes requests on to it, with a generation number for
 * each registration.
 */
#include "platform/resources/sprite_atlas_requests.h"

#include <spdlog/spdlog.h>

namespace atelier {

Disposable SpriteAtlasRequests::setHandler(Handler handler) {
    handler_ = std::move(handler);
    const std::uint64_t mine = ++generation_;
    return Disposable([this, mine] {
        // After a second setHandler the first Disposable holds 1 while generation_ is 2, so
        // disposing it leaves the newer handler in place.
        if (generation_ == mine) handler_ = nullptr;
    });
}

bool SpriteAtlasRequests::request(const std::string& tag, const Callback& callback) {
    if (!handler_) {
        spdlog::warn("sprite atlas '{}' was asked for before anything loads atlases", tag);
        return false;
    }
    // A copy: the handler may replace itself while it runs.
    Handler handler = handler_;
    handler(tag, callback);
    return true;
}

}  // namespace atelier
