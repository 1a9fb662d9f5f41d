#pragma once
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class Image;
class RoutineRunner;
class TweenManager;

// A full-screen image in front of the screens. Black, it hides a scene switch (the scene change fades
// Mask()); white, it is the flash when a level starts and the camera shutter of the outfit photo. It never
// takes the finger, even while opaque.
class UIBlackMaskPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIBlackMaskPanel";

    UIBlackMaskPanel(RoutineRunner& routines, TweenManager& tweens) : _routines(routines), _tweens(tweens) {}

    // The mask image ("Rmg_Bg").
    Ref<Image> Mask() const { return _mask; }

    // White flash: in over 0.3 s, held, out over 1.5 s; then the panel closes.
    void FlashEffect();
    // Camera shutter: in over 0.1 s, out over 1 s; then the panel closes.
    void ScreenshotEffect();

  protected:
    void OnInit() override;

  private:
    Routine FlashIE(double fadeIn, double holdIn, double fadeOut, double holdOut);

    RoutineRunner& _routines;
    TweenManager& _tweens;
    Ref<Image> _mask;
};

}  // namespace atelier
