/*
 * Drives the spray can while the player holds it and puts it back on release. Start gives the
 * held-tool base the painter, counters and can from the shared PaintFacade, and ties spray, sound
 * and painting to two reactive flags. Update raises those flags while the can is held, moves and
 * tilts the can, turns the model, paints and then aims the spray at the landing point; with no can
 * held it lets the player drag the model. OnLetGo lowers the flags and tweens the can home.
 * OnChoose sets one colour on the can's body, the painter and the particles.
 */
#include "steps/paint/PlayProcessState_Paint.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/config/HtmlColor.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/time/frame_clock.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/settings/Module_LayerIndex.h"

namespace atelier {

PlayProcessState_Paint::PlayProcessState_Paint(const Services& services, const Play& play,
                                               const Settings& settings, PaintFacade& facade)
    : HeldToolState(services, play), _settings(settings), _facade(facade) {}

void PlayProcessState_Paint::Start() {
    // Raised on each start, so the bot can tell a new painting step from the last one.
    ++_facade.StepSerial;
    // The offset is a share of the height turned into pixels: on a screen 1000 high it is -234,
    // which puts the paint below the finger.
    _facade.Painter.touchOffset = {0.0f, kTouchOffset * static_cast<float>(Screen::height())};
    StartHeldTool(PlayProcessStates::Paint, kTitle, _settings.StartPaintPos,
                  {_facade.Painter, _facade.ChangeCounters, _facade.Cloths, _facade.View.paintModelObj,
                   _facade.View.onlyModel, _facade.PaintAllPrefab});
    // Update sets the flag on each held frame; the particles and the looping of the clip hang on
    // its change, not on the frame.
    _activeParticleShow.subscribeChanges([this](bool show) {
        for (const Ref<ParticleSystem>& spray : _facade.View.particlesOnlyShow)
            if (ParticleSystem* ps = spray.get()) show ? ps->play() : ps->stop();
        if (show)
            _sound.Start(kSprayClip, _settings.m_VibrationInterval);
        else
            _sound.Stop();
    }) | addTo(_disposable);
    // An empty layer mask leaves the painter no garment to hit, and lift ends the stroke so that
    // the next grab does not continue from the old spot.
    _activeParticleLogic.subscribeChanges([this](bool active) {
        if (Transform* logic = _facade.View.paintSphereLogicObj.get()) logic->gameObject().setActive(active);
        _facade.Painter.layerMask = active ? layerBit(_services.layers.Cloth) : 0;
        if (!active) _facade.Painter.lift();
    }) | addTo(_disposable);
}

void PlayProcessState_Paint::OnChoose(int index) {
    const std::vector<int>& needs = _play.level.NeedIndexes();
    if (index < 0 || static_cast<std::size_t>(index) >= needs.size()) {
        spdlog::error("PlayProcessState_Paint: colour {} was chosen but the step offers {}", index,
                      needs.size());
        return;
    }
    _loader.release();
    _loader = ResourceLoader(_services.resources);
    const int colourIndex = needs[static_cast<std::size_t>(index)];
    const auto text = _play.level.Colors().find(colourIndex);
    const std::optional<Color> colour =
        text == _play.level.Colors().end() ? std::nullopt : ParseHtmlColor("#" + text->second);
    if (!colour) {
        spdlog::error("PlayProcessState_Paint: paint colour {} is not in the level document", colourIndex);
        return;
    }
    if (Renderer* body = _facade.View.paintMeshRender.get())
        if (std::shared_ptr<Material> paint =
                _loader.loadMaterial(fmt::format("Mat_Paint_{}", colourIndex))) {
            // The colour goes on a copy, so the loaded material, which others may share, keeps its
            // own.
            auto own = std::make_shared<Material>(*paint);
            own->setColor(*colour);
            body->setSharedMaterial(own);
        }
    // Set even when the can has no body renderer or the material fails to load: the paint on the
    // garment does not depend on the can's look.
    _facade.Painter.blend = PaintBlend::colourOf(*colour);
    for (const Ref<ParticleSystem>& spray : _facade.View.particlesOnlyShow)
        if (ParticleSystem* ps = spray.get()) ps->startColor = ps->startColorAlt = *colour;
}

// Turns the model inside the can for holding; OnLetGo tweens this rotation back to zero.
void PlayProcessState_Paint::OnGrab() {
    if (Transform* model = _facade.View.onlyModel.get()) model->setLocalEulerAngles({0.0f, 90.0f, 0.0f});
}

void PlayProcessState_Paint::Update() {
    Camera* camera = _play.camera.get();
    if (!ToolHeld() || !camera) {
        DragModel(_settings.RotateSpeedParam_ChooseModel);
        return;
    }
    _activeParticleShow = true;
    _activeParticleLogic = true;
    const glm::vec3 finger = Finger();
    Transform& can = Grabbed();
    // The can covers a fixed share of the remaining way each frame. At 0.2, a gap of 1 shrinks to
    // 0.8, then 0.64, so it trails the finger smoothly.
    const Vector3 target =
        camera->screenToWorldPoint({finger.x, finger.y, _settings.CameraDistance_PaintShowObj});
    can.setPosition(glm::mix(can.position(), target, _settings.PaintFollowLerp));
    if (Transform* logic = _facade.View.paintSphereLogicObj.get())
        logic->setLocalPosition(_settings.LogicPaintDistanceOffset);
    // Signed distance from the centre in pixels: the further out the finger, the faster the model
    // turns, and the side decides the direction. The delta makes the turn a rate per second.
    const float dx = finger.x - _resolutionCenterPos.x;
    if (ModelView* view = Model())
        TurnAboutUp(view->M_SelfTransform(),
                    dx * _settings.RotateSpeedParam_ChoosePaint * _services.clock.delta());
    // The tilt is reset each frame before the blend, so the slerp below starts from the same local
    // pose and does not add up over frames.
    can.setLocalEulerAngles(_settings.StartRotate_PaintModel);
    // With a centre x of 540 and the finger at 810, dx is 270, the ratio 0.5, and a parameter of 1
    // gives half a degree of yaw.
    const Quaternion follow =
        eulerToRotation({0.0f, dx / _resolutionCenterPos.x * _settings.RotateParam_PaintAll, 0.0f});
    can.setRotation(glm::slerp(can.rotation(), follow, _settings.PaintFollowLerp));
    // Painting comes before aiming because AimSpray reads the painter's last hit point.
    PaintUnderFinger();
    AimSpray(*camera, {finger.x, finger.y});
}

void PlayProcessState_Paint::AimSpray(const Camera& camera, glm::vec2 finger) {
    // The paint lands where the painter's ray (the finger moved by the touch offset) met the garment.
    constexpr float kOffGarment = 2.0f;  // how far along that ray to aim when it met no garment
    const std::optional<Vector3>& landing = _facade.Painter.lastHitPoint();
    const Ray ray = camera.screenPointToRay(finger + _facade.Painter.touchOffset);
    const Vector3 target = landing ? *landing : ray.origin + ray.direction * kOffGarment;
    for (const Ref<ParticleSystem>& spray : _facade.View.particlesOnlyShow)
        if (ParticleSystem* ps = spray.get()) {
            // The direction is set in the particle system's own space. The w of 1 applies the
            // translation too, so the result runs from the spout to the target; a near-zero vector
            // is skipped because normalizing it would give no valid direction.
            const Vector3 toward = Vector3(ps->transform().worldToLocalMatrix() * glm::vec4(target, 1.0f));
            if (glm::length(toward) > 1e-4f) ps->direction = glm::normalize(toward);
        }
}

// The flags drop first, which stops spray, sound and painting before the can starts its way back.
void PlayProcessState_Paint::OnLetGo() {
    _activeParticleShow = false;
    _activeParticleLogic = false;
    Transform& can = Grabbed();
    // Back to where it rested in the tool holder (which need not stand at the world's origin).
    _services.tweens.start(moveLocal(can, _settings.StartPaintPos, _settings.ResetPaintTransformTime));
    _services.tweens.start(rotateLocal(can, _settings.StartPaintRotate, _settings.ResetPaintTransformTime));
    if (Transform* model = _facade.View.onlyModel.get())
        _services.tweens.start(rotateLocal(*model, Vector3(0.0f), _settings.ResetPaintTransformTime));
}

}  // namespace atelier
