#include "screens/UIBlackMaskPanel.h"

#include "platform/routine/routine_runner.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace atelier {

void UIBlackMaskPanel::OnInit() {
    Image& image = addFullImage(*root(), "Rmg_Bg", Color::black());
    // The mask covers a scene switch or a flash; it never takes the finger.
    image.raycastTarget = false;
    _mask = Ref<Image>(image);
}

void UIBlackMaskPanel::FlashEffect() {
    // A quick white blink: the step's choices come up 0.4 s after it and must not be washed out.
    _routines.start(FlashIE(0.15, 0.25, 0.6, 0.6)) | addTo(subscriptions());
}

void UIBlackMaskPanel::ScreenshotEffect() {
    _routines.start(FlashIE(0.1, 0.35, 1.0, 1.0)) | addTo(subscriptions());
}

Routine UIBlackMaskPanel::FlashIE(double fadeIn, double holdIn, double fadeOut, double holdOut) {
    Image* image = _mask.get();
    if (!image) co_return;
    image->raycastTarget = false;
    // The flash lets every touch through to the screens below, so the player can start at once.
    setTouchEnabled(false);
    image->color = Color::white().withAlpha(0.0f);
    co_await nextFrame();
    _tweens.killTarget(image);
    fadeImage(_tweens, _mask, 1.0f, fadeIn);
    co_await seconds(holdIn);
    fadeImage(_tweens, _mask, 0.0f, fadeOut);
    co_await seconds(holdOut);
    CloseSelf();
}

}  // namespace atelier
