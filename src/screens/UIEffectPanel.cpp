#include "screens/UIEffectPanel.h"

#include <string>

#include <spdlog/spdlog.h>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace atelier {
namespace {

void setLayerDeep(GameObject& object, int layer) {
    object.setLayer(layer);
    for (std::size_t i = 0; i < object.transform().childCount(); ++i)
        setLayerDeep(object.transform().child(i).gameObject(), layer);
}

}  // namespace

void UIEffectPanel::OnInit() {
    // The words appear above the model's middle; the success burst fills the middle of the screen.
    GameObject& stepClear = createUiObject(*root(), "Effect_StepClear");
    // Above the middle, clear of the order card that opens a level there.
    _stepClear = Ref<RectTransform>(placeUi(stepClear, {0.5f, 0.7f}, {400.0f, 200.0f}));
    GameObject& success = createUiObject(*root(), "Effect_Success");
    _success = Ref<RectTransform>(placeUi(success, {0.5f, 0.5f}, {600.0f, 600.0f}));
    // Effects come and go under these anchors; the layer never stands in the player's way.
    setTouchEnabled(false);
}

GameObject* UIEffectPanel::CreateStepClearEffect() {
    const int k = _random ? _random->range(1, 4) : 1;
    return CreateAt("Effect_Text_" + std::to_string(k), _stepClear ? &_stepClear->transform() : nullptr,
                    1000.0f);
}

GameObject* UIEffectPanel::CreateSuccessEffect() {
    return CreateAt("Effect_Success_UI", _success ? &_success->transform() : nullptr, 400.0f);
}

GameObject* UIEffectPanel::CreateAt(const std::string& name, Transform* anchor, float scale) {
    if (!_loader || !anchor) {
        spdlog::warn("UIEffectPanel: cannot show {} (the panel has no effects or is not built)", name);
        return nullptr;
    }
    GameObject* effect = _loader->instantiate(name, anchor->gameObject().scene(), anchor);
    if (!effect) return nullptr;
    Transform& transform = effect->transform();
    transform.setLocalPosition({0, 0, 0});
    transform.setLocalRotation(Quaternion(1, 0, 0, 0));
    transform.setLocalScale({scale, scale, scale});
    setLayerDeep(*effect, kEffectLayer);
    return effect;
}

}  // namespace atelier
