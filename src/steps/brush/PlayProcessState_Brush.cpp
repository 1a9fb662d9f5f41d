#include "steps/brush/PlayProcessState_Brush.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "feedback/Module_Effect.h"
#include "level/LevelFacade.h"
#include "level/PlayerInputState.h"
#include "platform/core/event_bus.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"
#include "shared/settings/Module_LayerIndex.h"

namespace atelier {

PlayProcessState_Brush::PlayProcessState_Brush(const Services& services, const Settings& settings,
                                               LevelFacade& levelFacade, ModelFacade& modelFacade,
                                               Module_DataInGame& dataInGame, PlayerInputState& input,
                                               Module_Effect& effect, BrushFacade& facade, Ref<Camera> mainCamera)
    : PlayProcessState(services.bus),
      _services(services),
      _settings(settings),
      _levelFacade(levelFacade),
      _modelFacade(modelFacade),
      _dataInGame(dataInGame),
      _input(input),
      _effect(effect),
      _facade(facade),
      _camera(std::move(mainCamera)),
      _sound(services.audio, services.bus, services.timers),
      _loader(services.resources) {}

bool PlayProcessState_Brush::BrushHeld() const {
    return _clickObj && _clickObj == _facade.View.brushAllObj;
}

void PlayProcessState_Brush::Start() {
    _levelFacade.NowPlayProcessState = PlayProcessStates::Brush;
    ++_facade.StepSerial;
    _resolutionCenterPos = glm::vec3(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0);
    _dataInGame.StepComplete = false;
    SetTitle(kTitle);
    _facade.Painter.touchOffset = {0.0f, kTouchOffset * static_cast<float>(Screen::height())};
    _facade.Painter.layerMask = 0;
    // The pattern choice comes first: the playing screen picks the first pattern as soon as it shows the row.
    bus().subscribe<Event_ChooseButtonClick>([this](const Event_ChooseButtonClick& m) {
        OnChoosePattern(m._index);
        Shake();
    }) | addTo(_disposable);
    _services.routines.start(PaintedProgressIE(
        _dataInGame, [this] { return ChangeCounter::ratioOf(_facade.ChangeCounters); },
        [this] { M_closeTutorials(); })) | addTo(_disposable);
    M_showTutorials(_settings.StartBrushPos, glm::vec3(0.0f, 1.0f, 0.0f));
    m_modelView = _modelFacade.m_Views[0];
    bus().publish(Event_ChooseGroupState{true});
    bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 0.0f});
    _input.HandleEnter.subscribeChanges([this](bool down) {
        if (down) OnPress();
    }) | addTo(_disposable);
    _input.HandleOut.subscribeChanges([this](bool up) {
        if (up) OnRelease();
    }) | addTo(_disposable);
    _activeBrushFunc.subscribeChanges([this](bool active) {
        _facade.Painter.layerMask = active ? layerBit(_services.layers.BrushCloth) : 0;
        if (!active) _facade.Painter.lift();
    }) | addTo(_disposable);
    _showAudio.subscribe([this](bool on) {
        if (on)
            _sound.Start(kRollClip, _settings.m_VibrationInterval);
        else
            _sound.Stop();
    }) | addTo(_disposable);
    _services.timers.every(3.0, [this] {
        if (!BrushHeld()) Shake();
    }) | addTo(_disposable);
    _services.timers.after(1.0, [this] { Shake(); }) | addTo(_disposable);
}

void PlayProcessState_Brush::Shake() {
    if (_facade.View.brushOnlyModel)
        _services.routines.start(ShakeToolIE(_services.tweens, _facade.View.brushOnlyModel)) | addTo(_disposable);
}

void PlayProcessState_Brush::OnChoosePattern(int index) {
    const std::vector<int>& needs = _levelFacade.NeedIndexes();
    if (index < 0 || static_cast<std::size_t>(index) >= needs.size()) {
        spdlog::error("PlayProcessState_Brush: pattern {} was chosen but the step offers {}", index, needs.size());
        return;
    }
    _loader.release();
    _loader = ResourceLoader(_services.resources);
    const int pattern = needs[static_cast<std::size_t>(index)];
    std::shared_ptr<Material> material = _loader.loadMaterial(fmt::format("Mat_Brush_{}", pattern));
    if (!material || !material->mainTexture()) {
        spdlog::error("PlayProcessState_Brush: there is no print pattern \"Mat_Brush_{}\"", pattern);
        return;
    }
    if (Renderer* drum = _facade.View.brushMeshRenderer.get()) drum->setSharedMaterial(material);
    _facade.Painter.blend = PaintBlend::patternOf(material->mainTexture(), Color::white(), glm::vec4(1.0f));
}

void PlayProcessState_Brush::OnPress() {
    Camera* camera = _camera.get();
    if (!camera) return;
    const glm::vec3 finger = _input.MousePosition.value();
    const LayerMask mask = layerBit(_services.layers.HandleObj) | layerBit(_services.layers.Model);
    const std::optional<RaycastHit> hit =
        _services.physics.raycast(camera->screenPointToRay({finger.x, finger.y}), 100.0f, mask);
    if (!hit || !hit->transform) return;
    _oldMousePos = finger;
    Transform* brush = _facade.View.brushAllObj.get();
    if (brush && IsWithin(*hit->transform, *brush)) {
        _clickObj = _facade.View.brushAllObj;
        bus().publish(Event_ChooseGroupClickState{false});
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanHold, 0.3f});
    } else if (ModelView* view = m_modelView.get()) {
        _clickObj = Ref<Transform>(&view->M_SelfTransform());
    }
}

void PlayProcessState_Brush::Update() {
    Camera* camera = _camera.get();
    ModelView* view = m_modelView.get();
    const glm::vec3 finger = _input.MousePosition.value();
    const float dt = _services.clock.delta();
    if (BrushHeld() && camera) {
        _activeBrushFunc = true;
        Transform& brush = *_clickObj;
        const Vector3 target = camera->screenToWorldPoint({finger.x, finger.y, _settings.CameraDistance});
        brush.setPosition(glm::mix(brush.position(), target, _settings.BrushFollowLerp));
        const float dx = finger.x - _resolutionCenterPos.x, dy = finger.y - _resolutionCenterPos.y;
        if (view) TurnAboutUp(view->M_SelfTransform(), dx * _settings.RotateSpeedParam_ChooseBrush * dt);
        const Quaternion tilt =
            eulerToRotation({dy * _settings.RotateParam_BrushAll_X, dx * _settings.RotateParam_BrushAll_Y, 0.0f});
        brush.setRotation(glm::slerp(brush.rotation(), tilt, _settings.BrushFollowLerp));
        if (_input.HandleStay.value() || _input.HandleEnter.value())
            _facade.Painter.paintAt(*camera, _services.physics, {finger.x, finger.y});
    } else if (_clickObj && view && _clickObj.get() == &view->M_SelfTransform()) {
        TurnAboutUp(view->M_SelfTransform(), (finger.x - _oldMousePos.x) * _settings.RotateSpeedParam_ChooseModel * dt);
        _oldMousePos = finger;
    }
    // The rolling sound only while the held roller is over the garment.
    const bool down = _input.HandleStay.value() || _input.HandleEnter.value();
    bool overCloth = false;
    if (down && camera && !_input.HandleOut.value())
        overCloth = _services.physics
                        .raycast(camera->screenPointToRay({finger.x, finger.y}), 100.0f,
                                 layerBit(_services.layers.BrushCloth))
                        .has_value();
    _showAudio = overCloth && BrushHeld();
}

void PlayProcessState_Brush::OnRelease() {
    if (BrushHeld()) {
        _activeBrushFunc = false;
        _showAudio = false;
        Transform& brush = *_clickObj;
        const float time = _settings.ResetBrushTransformTime;
        _services.tweens.start(moveWorld(brush, _settings.StartBrushPos, time));
        _services.tweens.start(rotateLocal(brush, _settings.StartBrushAllRotate, time));
        if (Transform* model = _facade.View.brushModelObj.get())
            _services.tweens.start(rotateLocal(*model, _settings.StartBrushModelRotate, time));
        bus().publish(Event_ChooseGroupClickState{true});
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 0.3f});
        _clickObj.reset();
        // Heard even when already set: every release offers "next" again.
        _dataInGame.StepComplete.setAndForceNotify(true);
        return;
    }
    _clickObj.reset();
}

void PlayProcessState_Brush::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _input.HandleOut = true;  // a roller still held is let go, which completes the step
    if (ModelView* view = m_modelView.get())
        _services.tweens.start(rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 180.0f, 0.0f), 0.2));
    bus().publish(Event_ChooseGroupState{false});
    _showAudio = false;
    _disposable.clear();
    _sound.Stop();
    _facade.Painter.layerMask = 0;
    _facade.Painter.lift();
    _effect.Create(Module_Effect::EffectType::Words, 0.0f);
    if (Transform* brush = _facade.BrushAllPrefab.get())
        if (Transform* holder = brush->parent()) _services.tweens.start(moveLocalX(*holder, 1.0f, 0.2));
    M_closeTutorials();
    _loader.release();
}

}  // namespace atelier
