#include "screens/UIEffectPanel.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace atelier {

void UIEffectPanel::OnInit() {
    // The words appear above the model's middle; the success burst fills the middle of the screen.
    GameObject& stepClear = createUiObject(*root(), "Effect_StepClear");
    _stepClear = Ref<RectTransform>(placeUi(stepClear, {0.5f, 0.62f}, {400.0f, 200.0f}));
    GameObject& success = createUiObject(*root(), "Effect_Success");
    _success = Ref<RectTransform>(placeUi(success, {0.5f, 0.5f}, {600.0f, 600.0f}));
    // Effects come and go under these anchors; the layer never stands in the player's way.
    setTouchEnabled(false);
}

}  // namespace atelier
