/*
 * Turns an ad button's loading picture and swaps it for a ready picture. Start stores the image
 * and atlas that the later calls work on and begins the per-frame turn. Watch builds on Start: it
 * also remembers the bus and the ready picture, and AskAgain publishes the question whose answer
 * leads to ShowLoaded. Every question is tied to the count in _watch, and is put only while the
 * picture turns.
 */
#include "screens/AdLoadingSpinner.h"

#include "platform/core/event_bus.h"
#include "platform/math/vector_math.h"
#include "platform/time/timer_scheduler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "shared/events/AdsEvents.h"

namespace atelier {
namespace {

void showSprite(Image& image, SpriteAtlas* atlas, std::string_view sprite, std::optional<glm::vec2> size) {
    if (atlas) image.sprite = atlas->GetSprite(sprite);
    if (size)
        if (auto* rect = image.gameObject().getComponent<RectTransform>()) rect->setSize(*size);
}

}  // namespace

void AdLoadingSpinner::Start(Ref<Image> image, std::shared_ptr<SpriteAtlas> atlas) {
    Stop();
    _image = std::move(image);
    _atlas = std::move(atlas);
    if (Image* loading = _image.get()) {
        showSprite(*loading, _atlas.get(), kLoadingSprite, kLoadingSize);
        loading->transform().setLocalRotation(glm::identity<Quaternion>());
    }
    _turning = _timers.everyFrame([image = _image] {
        if (Image* loading = image.get()) {
            Transform& t = loading->transform();
            // Minus 2 degrees around z per frame makes a full turn in 180 frames, so the speed
            // follows the frame rate.
            t.setLocalRotation(t.localRotation() *
                               glm::angleAxis(glm::radians(-kDegreesPerFrame), Vector3(0, 0, 1)));
        }
    });
}

void AdLoadingSpinner::Watch(EventBus& bus, Ref<Image> image, std::shared_ptr<SpriteAtlas> atlas,
                             std::string_view sprite) {
    Start(std::move(image), std::move(atlas));
    ++*_watch;
    _bus = &bus;
    _readySprite = std::string(sprite);
    AskAgain();
}

void AdLoadingSpinner::AskAgain() {
    if (!_bus || !IsSpinning()) return;
    Event_SDK_JudgeRewardAdState judge;
    // The weak pointer is locked before any member is read, because the answer may come after the
    // spinner is destroyed. An answer to watch 1 is dropped once the count stands at 2.
    judge.m_callback = [this, alive = std::weak_ptr<int>(_watch), watch = *_watch] {
        const std::shared_ptr<int> current = alive.lock();
        if (current && *current == watch && IsSpinning()) ShowLoaded(_readySprite, std::nullopt);
    };
    _bus->publish(judge);
}

void AdLoadingSpinner::Stop() {
    _turning.dispose();
}

void AdLoadingSpinner::ShowLoaded(std::string_view sprite, std::optional<glm::vec2> size) {
    // The turn ends first; otherwise the next frame would tilt the upright picture again.
    Stop();
    if (Image* loaded = _image.get()) {
        loaded->transform().setLocalRotation(glm::identity<Quaternion>());
        showSprite(*loaded, _atlas.get(), sprite, size);
    }
}

}  // namespace atelier
