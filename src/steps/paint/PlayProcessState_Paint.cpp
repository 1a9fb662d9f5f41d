#include "steps/paint/PlayProcessState_Paint.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "feedback/Module_Effect.h"
#include "level/LevelFacade.h"
#include "level/PlayerInputState.h"
#include "level/config/HtmlColor.h"
#include "platform/core/event_bus.h"
#include "platform/particles/particle_system.h"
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

PlayProcessState_Paint::PlayProcessState_Paint(const Services& services, const Settings& settings,
                                               LevelFacade& levelFacade, ModelFacade& modelFacade,
                                               Module_DataInGame& dataInGame, PlayerInputState& input,
                                               Module_Effect& effect, PaintFacade& facade, Ref<Camera> mainCamera)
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

bool PlayProcessState_Paint::CanHeld() const {
    return _clickObj && _clickObj == _facade.View.paintModelObj;
}

void PlayProcessState_Paint::Start() {
    _levelFacade.NowPlayProcessState = PlayProcessStates::Paint;
    ++_facade.StepSerial;
    _resolutionCenterPos = glm::vec3(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0);
    _dataInGame.StepComplete = false;
    SetTitle(kTitle);
    _facade.Painter.touchOffset = {0.0f, kTouchOffset * static_cast<float>(Screen::height())};
    _facade.Painter.layerMask = 0;
    // The colour choice comes first: the playing screen picks the first colour as soon as it shows the row.
    bus().subscribe<Event_ChooseButtonClick>([this](const Event_ChooseButtonClick& m) {
        OnChooseColour(m._index);
        Shake();
    }) | addTo(_disposable);
    _services.routines.start(PaintedProgressIE(
        _dataInGame, [this] { return ChangeCounter::ratioOf(_facade.ChangeCounters); },
        [this] { M_closeTutorials(); })) | addTo(_disposable);
    M_showTutorials(_settings.StartPaintPos, glm::vec3(0.0f, 1.0f, 0.0f));
    m_modelView = _modelFacade.m_Views[0];
    bus().publish(Event_ChooseGroupState{true});
    bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 0.0f});
    _input.HandleEnter.subscribeChanges([this](bool down) {
        if (down) OnPress();
    }) | addTo(_disposable);
    _input.HandleOut.subscribeChanges([this](bool up) {
        if (up) OnRelease();
    }) | addTo(_disposable);
    _activeParticleShow.subscribeChanges([this](bool show) {
        for (const Ref<ParticleSystem>& spray : _facade.View.particlesOnlyShow)
            if (ParticleSystem* ps = spray.get()) show ? ps->play() : ps->stop();
        if (show)
            _sound.Start(kSprayClip, _settings.m_VibrationInterval);
        else
            _sound.Stop();
    }) | addTo(_disposable);
    _activeParticleLogic.subscribeChanges([this](bool active) {
        if (Transform* logic = _facade.View.paintSphereLogicObj.get()) logic->gameObject().setActive(active);
        _facade.Painter.layerMask = active ? layerBit(_services.layers.Cloth) : 0;
        if (!active) _facade.Painter.lift();
    }) | addTo(_disposable);
    _services.timers.every(3.0, [this] {
        if (!CanHeld()) Shake();
    }) | addTo(_disposable);
    _services.timers.after(1.0, [this] { Shake(); }) | addTo(_disposable);
}

void PlayProcessState_Paint::Shake() {
    if (_facade.View.onlyModel)
        _services.routines.start(ShakeToolIE(_services.tweens, _facade.View.onlyModel)) | addTo(_disposable);
}

void PlayProcessState_Paint::OnChooseColour(int index) {
    const std::vector<int>& needs = _levelFacade.NeedIndexes();
    if (index < 0 || static_cast<std::size_t>(index) >= needs.size()) {
        spdlog::error("PlayProcessState_Paint: colour {} was chosen but the step offers {}", index, needs.size());
        return;
    }
    _loader.release();
    _loader = ResourceLoader(_services.resources);
    const int colourIndex = needs[static_cast<std::size_t>(index)];
    const auto text = _levelFacade.Colors().find(colourIndex);
    const std::optional<Color> colour =
        text == _levelFacade.Colors().end() ? std::nullopt : ParseHtmlColor("#" + text->second);
    if (!colour) {
        spdlog::error("PlayProcessState_Paint: paint colour {} is not in the level document", colourIndex);
        return;
    }
    if (Renderer* body = _facade.View.paintMeshRender.get()) {
        if (std::shared_ptr<Material> paint = _loader.loadMaterial(fmt::format("Mat_Paint_{}", colourIndex))) {
            auto own = std::make_shared<Material>(*paint);
            own->setColor(*colour);
            body->setSharedMaterial(own);
        }
    }
    _facade.Painter.blend = PaintBlend::colourOf(*colour);
    for (const Ref<ParticleSystem>& spray : _facade.View.particlesOnlyShow)
        if (ParticleSystem* ps = spray.get()) ps->startColor = ps->startColorAlt = *colour;
}

void PlayProcessState_Paint::OnPress() {
    Camera* camera = _camera.get();
    if (!camera) return;
    const glm::vec3 finger = _input.MousePosition.value();
    const LayerMask mask = layerBit(_services.layers.HandleObj) | layerBit(_services.layers.Model);
    const std::optional<RaycastHit> hit =
        _services.physics.raycast(camera->screenPointToRay({finger.x, finger.y}), 100.0f, mask);
    if (!hit || !hit->transform) return;
    _oldMousePos = finger;
    Transform* can = _facade.View.paintModelObj.get();
    if (can && IsWithin(*hit->transform, *can)) {
        _clickObj = _facade.View.paintModelObj;
        if (Transform* model = _facade.View.onlyModel.get()) model->setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        bus().publish(Event_ChooseGroupClickState{false});
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanHold, 0.3f});
    } else if (ModelView* view = m_modelView.get()) {
        _clickObj = Ref<Transform>(&view->M_SelfTransform());
    }
}

void PlayProcessState_Paint::Update() {
    Camera* camera = _camera.get();
    ModelView* view = m_modelView.get();
    const glm::vec3 finger = _input.MousePosition.value();
    const float dt = _services.clock.delta();
    if (CanHeld() && camera) {
        _activeParticleShow = true;
        _activeParticleLogic = true;
        Transform& can = *_clickObj;
        const Vector3 target = camera->screenToWorldPoint({finger.x, finger.y, _settings.CameraDistance_PaintShowObj});
        can.setPosition(glm::mix(can.position(), target, _settings.PaintFollowLerp));
        if (Transform* logic = _facade.View.paintSphereLogicObj.get())
            logic->setLocalPosition(_settings.LogicPaintDistanceOffset);
        const float dx = finger.x - _resolutionCenterPos.x;
        if (view) TurnAboutUp(view->M_SelfTransform(), dx * _settings.RotateSpeedParam_ChoosePaint * dt);
        can.setLocalEulerAngles(_settings.StartRotate_PaintModel);
        const Quaternion follow =
            eulerToRotation({0.0f, dx / _resolutionCenterPos.x * _settings.RotateParam_PaintAll, 0.0f});
        can.setRotation(glm::slerp(can.rotation(), follow, _settings.PaintFollowLerp));
        if (_input.HandleStay.value() || _input.HandleEnter.value())
            _facade.Painter.paintAt(*camera, _services.physics, {finger.x, finger.y});
    } else if (_clickObj && view && _clickObj.get() == &view->M_SelfTransform()) {
        TurnAboutUp(view->M_SelfTransform(), (finger.x - _oldMousePos.x) * _settings.RotateSpeedParam_ChooseModel * dt);
        _oldMousePos = finger;
    }
}

void PlayProcessState_Paint::OnRelease() {
    if (CanHeld()) {
        _activeParticleShow = false;
        _activeParticleLogic = false;
        Transform& can = *_clickObj;
        _services.tweens.start(moveWorld(can, _settings.StartPaintPos, _settings.ResetPaintTransformTime));
        _services.tweens.start(rotateLocal(can, _settings.StartPaintRotate, _settings.ResetPaintTransformTime));
        if (Transform* model = _facade.View.onlyModel.get())
            _services.tweens.start(rotateLocal(*model, Vector3(0.0f), _settings.ResetPaintTransformTime));
        bus().publish(Event_ChooseGroupClickState{true});
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 0.3f});
        _clickObj.reset();
        // Heard even when already set: every release offers "next" again.
        _dataInGame.StepComplete.setAndForceNotify(true);
        return;
    }
    _clickObj.reset();
}

void PlayProcessState_Paint::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _input.HandleOut = true;  // a can still held is let go, which completes the step
    if (ModelView* view = m_modelView.get())
        _services.tweens.start(rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 180.0f, 0.0f), 0.2));
    bus().publish(Event_ChooseGroupState{false});
    _disposable.clear();
    _sound.Stop();
    _facade.Painter.layerMask = 0;
    _facade.Painter.lift();
    _effect.Create(Module_Effect::EffectType::Words, 0.0f);
    if (Transform* can = _facade.PaintAllPrefab.get())
        if (Transform* holder = can->parent()) _services.tweens.start(moveLocalX(*holder, 1.0f, 0.2));
    M_closeTutorials();
    _loader.release();
}

}  // namespace atelier
