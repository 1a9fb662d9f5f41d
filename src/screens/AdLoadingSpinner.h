#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/core/disposable.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class EventBus;
class Image;
class SpriteAtlas;
class TimerScheduler;

// The sign on a reward-ad button while the ad is being asked for: the loading picture turning clockwise a
// little every frame, then, once the ad is ready, the ready picture standing upright. A screen owns one per
// ad button; it stops turning when the screen lets it go.
class AdLoadingSpinner {
  public:
    static constexpr const char* kLoadingSprite = "AdsLoading";
    static constexpr glm::vec2 kLoadingSize{66.0f, 66.0f};
    static constexpr float kDegreesPerFrame = 2.0f;
    static constexpr const char* kLoadedSprite = "AdLoaded_1";
    static constexpr glm::vec2 kLoadedSize{80.0f, 66.0f};

    explicit AdLoadingSpinner(TimerScheduler& timers) : _timers(timers) {}

    // Puts the loading picture on `image`, upright and at its size, and turns it from the next frame on.
    // The pictures come from `atlas`; without one the image keeps its own.
    void Start(Ref<Image> image, std::shared_ptr<SpriteAtlas> atlas);
    // Stops turning; the image stays as it is.
    void Stop();
    // The ad is ready: stops turning, sets the image upright and shows `sprite`, at `size` when one is given.
    void ShowLoaded(std::string_view sprite = kLoadedSprite, std::optional<glm::vec2> size = kLoadedSize);

    bool IsSpinning() const { return !_turning.isDisposed(); }

    // The reward-ad watch of a screen's ad button: starts turning on `image` and asks `bus` to be told when
    // an ad is loaded; then `sprite` stands there, unless the spinner was started again or is gone by then.
    void Watch(EventBus& bus, Ref<Image> image, std::shared_ptr<SpriteAtlas> atlas, std::string_view sprite);
    // Asks once more for the running watch (a watch that found an ad ends every other watch soon after).
    void AskAgain();

  private:
    TimerScheduler& _timers;
    Ref<Image> _image;
    std::shared_ptr<SpriteAtlas> _atlas;
    Disposable _turning;
    // Changes at every start, so that a late answer to an earlier watch is ignored.
    std::shared_ptr<int> _watch = std::make_shared<int>(0);
    EventBus* _bus = nullptr;
    std::string _readySprite;
};

}  // namespace atelier
