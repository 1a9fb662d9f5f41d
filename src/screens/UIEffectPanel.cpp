#include "screens/UIEffectPanel.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace atelier {
namespace {

// Where the words stand when her head is not in their way: above the middle, clear of the order card that
// opens a level in the middle.
constexpr float kStepClearHeight = 0.7f;
// Room kept between the words and her head, and the bands at the top and the bottom of the screen that
// hold the playing screen's title and choice cards, in canvas units.
constexpr float kHeadMargin = 18.0f;
constexpr float kTopBand = 170.0f;
constexpr float kBottomBand = 330.0f;

void setLayerDeep(GameObject& object, int layer) {
    object.setLayer(layer);
    for (std::size_t i = 0; i < object.transform().childCount(); ++i)
        setLayerDeep(object.transform().child(i).gameObject(), layer);
}

}  // namespace

void UIEffectPanel::OnInit() {
    // The words appear above the model's middle; the success burst fills the middle of the screen.
    GameObject& stepClear = createUiObject(*root(), "Effect_StepClear");
    _stepClear = Ref<RectTransform>(placeUi(stepClear, {0.5f, kStepClearHeight}, {400.0f, 200.0f}));
    GameObject& success = createUiObject(*root(), "Effect_Success");
    _success = Ref<RectTransform>(placeUi(success, {0.5f, 0.5f}, {600.0f, 600.0f}));
    // Effects come and go under these anchors; the layer never stands in the player's way.
    setTouchEnabled(false);
}

GameObject* UIEffectPanel::CreateStepClearEffect() {
    const int k = _random ? _random->range(1, 4) : 1;
    PlaceStepClearClearOfHerHead();
    return CreateAt("Effect_Text_" + std::to_string(k), _stepClear ? &_stepClear->transform() : nullptr,
                    1000.0f);
}

void UIEffectPanel::PlaceStepClearClearOfHerHead() {
    RectTransform* anchor = _stepClear.get();
    const auto* rootRect = root() ? root()->getComponent<RectTransform>() : nullptr;
    if (!anchor || !rootRect) return;
    anchor->setAnchoredPosition({0.0f, 0.0f});
    const std::optional<ScreenBox> head = _headOnScreen ? _headOnScreen() : std::nullopt;
    if (!head || !_canvas) return;

    // In canvas units, y up from the bottom of the screen.
    const UICanvas& canvas = *_canvas;
    const glm::vec2 headMin = canvas.screenToCanvas(head->min);
    const glm::vec2 headMax = canvas.screenToCanvas(head->max);
    const float height = rootRect->size().y;
    const float home = height * kStepClearHeight;
    const float half = kWordsHeight * 0.5f;
    auto clear = [&](float y) { return y - half >= headMax.y + kHeadMargin || y + half <= headMin.y - kHeadMargin; };
    if (clear(home)) return;
    // Just under her chin first (over her outfit), else just over her head; always out of the screen's bands.
    const float lowest = kBottomBand + half;
    const float highest = height - kTopBand - half;
    float y = home;
    for (float candidate : {headMin.y - kHeadMargin - half, headMax.y + kHeadMargin + half}) {
        const float placed = std::clamp(candidate, lowest, highest);
        if (clear(placed)) {
            y = placed;
            break;
        }
    }
    anchor->setAnchoredPosition({0.0f, y - home});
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
