#include "screens/UITutorialsPanel.h"

#include <glm/geometric.hpp>

#include "content/sprites/ui_sprites.h"
#include "platform/render/camera.h"
#include "platform/routine/routine_runner.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_canvas.h"
#include "screens/PanelViewParts.h"

namespace atelier {

double UITutorialsPanel::DragDuration(glm::vec2 from, glm::vec2 to) {
    return 0.5 * static_cast<double>(glm::distance(from, to) / kDragUnit);
}

void UITutorialsPanel::OnInit() {
    std::shared_ptr<SpriteAtlas> atlas = _atlases.load(content::kUiAtlasName);
    _idleHand = spriteOf(atlas, "小手-1");
    _pressingHand = spriteOf(atlas, "小手-2");

    // The hint shows only: touches go to the step underneath.
    setTouchEnabled(false);
    GameObject& gesture = createUiObject(*root(), "Gesture");
    _gesture = Ref<RectTransform>(placeUi(gesture, {0.5f, 0.5f}, {10.0f, 10.0f}));

    // The glow of the touch, centred on the finger tip, under the hand.
    _imgLight = Ref<Image>(
        addPicture(gesture, "Img_Light", spriteOf(atlas, "TapLight"), {0.5f, 0.5f}, {128.0f, 128.0f}));

    // The hand's picture points up-left; its pivot is the finger tip, so the tip sits on the point.
    GameObject& hand = createUiObject(gesture, "Img_Gesture");
    RectTransform& handRect = placeUi(hand, {0.5f, 0.5f}, {160.0f, 180.0f});
    handRect.pivot = {52.0f / 160.0f, 1.0f - 34.0f / 180.0f};
    handRect.setAnchoredPosition({0.0f, 0.0f});
    Image& handImage = hand.addComponent<Image>();
    handImage.sprite = _idleHand;
    handImage.raycastTarget = false;
    _imgGesture = Ref<Image>(handImage);

    HideGesture();
    _routines.start(GestureIE()) | addTo(subscriptions());
}

void UITutorialsPanel::OnOpen(PanelData* data) {
    if (auto* points = dynamic_cast<UITutorialsPanelData*>(data)) {
        _data = *points;
        _pointsChanged = true;
    }
}

void UITutorialsPanel::OnClose() {
    if (Image* light = _imgLight.get()) _tweens.killTarget(&light->transform());
    if (RectTransform* gesture = _gesture.get()) _tweens.killTarget(&gesture->transform());
}

void UITutorialsPanel::HideGesture() {
    if (RectTransform* gesture = _gesture.get()) gesture->transform().setLocalPosition(kOutOfSight);
}

std::optional<glm::vec2> UITutorialsPanel::WorldToPanel(Vector3 world) const {
    Camera* camera = _mainCamera ? _mainCamera() : nullptr;
    const RectTransform* panel = rectTransform();
    if (!camera || !panel) return std::nullopt;
    const Vector3 screen = camera->worldToScreenPoint(world);
    return _canvas.screenPointToLocalPointInRectangle(*panel, {screen.x, screen.y});
}

bool UITutorialsPanel::ConvertPoints() {
    m_startPointUI = WorldToPanel(_data.m_StartPointWorld);
    m_endPointUI = WorldToPanel(_data.m_EndPointWorld);
    _pointsChanged = !(m_startPointUI && m_endPointUI);
    return !_pointsChanged;
}

Routine UITutorialsPanel::GestureIE() {
    HideGesture();
    co_await seconds(1.0);
    while (true) {
        if (_pointsChanged && !ConvertPoints()) {
            // Nothing to point at yet (no camera): stay out of sight and look again later.
            HideGesture();
            co_await seconds(1.0);
            continue;
        }
        RectTransform* gesture = _gesture.get();
        Image* hand = _imgGesture.get();
        Image* light = _imgLight.get();
        if (!gesture || !hand || !light) co_return;

        // Reset: the hand rests on the start point.
        _tweens.killTarget(&light->transform());
        gesture->transform().setLocalPosition({m_startPointUI->x, m_startPointUI->y, 0.0f});
        hand->sprite = _idleHand;
        light->transform().setLocalScale(Vector3(0.0f));
        co_await seconds(0.3);

        // Press: the finger goes down and the touch glows.
        if ((hand = _imgGesture.get())) hand->sprite = _pressingHand;
        if ((light = _imgLight.get())) _tweens.start(scaleTo(light->transform(), 1.0f, 0.2));
        co_await seconds(0.2);

        // Drag to the end point while the glow pulses.
        const double drag = DragDuration(*m_startPointUI, *m_endPointUI);
        if ((light = _imgLight.get()))
            _tweens.start(scaleTo(light->transform(), 0.8f, 0.5).setLoops(kEndlessLoops, LoopType::Yoyo));
        if ((gesture = _gesture.get()))
            _tweens.start(moveLocal(gesture->transform(), {m_endPointUI->x, m_endPointUI->y, 0.0f}, drag));
        co_await seconds(drag + 0.2);

        HideGesture();
        co_await seconds(0.5);
    }
}

}  // namespace atelier
