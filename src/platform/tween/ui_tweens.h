#pragma once
#include "platform/scene/object_ref.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"

namespace atelier {

// Fades an image's alpha from where it is when the tween starts to `to`. The tween's target is the image,
// and it does nothing once the image is gone.
inline TweenId fadeImage(TweenManager& tweens, const Ref<Image>& image, float to, double duration,
                         Ease ease = Ease::OutQuad) {
    auto from = std::make_shared<float>(0.0f);
    TweenSettings settings;
    settings.duration = duration;
    settings.ease = ease;
    settings.target = image.get();
    settings.onStart = [image, from] {
        if (Image* i = image.get()) *from = i->color.a;
    };
    settings.apply = [image, from, to](float p) {
        if (Image* i = image.get()) i->color.a = *from + (to - *from) * p;
    };
    return tweens.start(std::move(settings));
}

}  // namespace atelier
