/*
 * Runs the printing step once the roller is built. Start hands the facade's parts to the held-tool
 * base and subscribes to two flags, one for painting and one for sound. Choosing a pattern sets
 * the drum's material and the painter's blend; Update then moves the held roller, turns the model
 * and paints, or lets the model be dragged. Letting go clears both flags and sends the roller back
 * to rest.
 */
#include "steps/brush/PlayProcessState_Brush.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/PlayerInputState.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/time/frame_clock.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/settings/Module_LayerIndex.h"

namespace atelier {

PlayProcessState_Brush::PlayProcessState_Brush(const Services& services, const Play& play,
                                               const Settings& settings, BrushFacade& facade)
    : HeldToolState(services, play), _settings(settings), _facade(facade) {}

void PlayProcessState_Brush::Start() {
    // The bot reads this number to tell a new printing step from the one before.
    ++_facade.StepSerial;
    // In pixels, taken from the screen height at the start: 1920 pixels high gives an offset of
    // 0.05 * 1920 = 96.
    _facade.Painter.touchOffset = {0.0f, kTouchOffset * static_cast<float>(Screen::height())};
    StartHeldTool(PlayProcessStates::Brush, kTitle, _settings.StartBrushPos,
                  {_facade.Painter, _facade.ChangeCounters, _facade.Cloths, _facade.View.brushAllObj,
                   _facade.View.brushOnlyModel, _facade.BrushAllPrefab});
    _activeBrushFunc.subscribeChanges([this](bool active) {
        // The mask is the painter's switch: with 0 it has no layer to hit, with the BrushCloth bit
        // it meets only the overlays.
        _facade.Painter.layerMask = active ? layerBit(_services.layers.BrushCloth) : 0;
        if (!active) _facade.Painter.lift();
    }) | addTo(_disposable);
    _showAudio.subscribe([this](bool on) {
        if (on)
            _sound.Start(kRollClip, _settings.m_VibrationInterval);
        else
            _sound.Stop();
    }) | addTo(_disposable);
}

void PlayProcessState_Brush::OnChoose(int index) {
    const std::vector<int>& needs = _play.level.NeedIndexes();
    // With three needs, indexes 0 to 2 pass and 3 is refused. This comes before the loader is
    // released, so a refused index leaves the current pattern as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= needs.size()) {
        spdlog::error("PlayProcessState_Brush: pattern {} was chosen but the step offers {}", index,
                      needs.size());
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
    // The drum is optional: without a renderer the pattern still goes to the painter.
    if (Renderer* drum = _facade.View.brushMeshRenderer.get()) drum->setSharedMaterial(material);
    _facade.Painter.blend = PaintBlend::patternOf(material->mainTexture(), Color::white(), glm::vec4(1.0f));
}

void PlayProcessState_Brush::Update() {
    Camera* camera = _play.camera.get();
    const glm::vec3 finger = Finger();
    if (ToolHeld() && camera) {
        // Set before PaintUnderFinger below, since its subscriber gives the painter its layer
        // mask.
        _activeBrushFunc = true;
        Transform& brush = Grabbed();
        const Vector3 target = camera->screenToWorldPoint({finger.x, finger.y, _settings.CameraDistance});
        // The blend is per call: at 0.1 the roller covers a tenth of the remaining way each time,
        // so about 65% after ten updates with the finger still.
        brush.setPosition(glm::mix(brush.position(), target, _settings.BrushFollowLerp));
        const float dx = finger.x - _resolutionCenterPos.x, dy = finger.y - _resolutionCenterPos.y;
        if (ModelView* view = Model())
            TurnAboutUp(view->M_SelfTransform(),
                        dx * _settings.RotateSpeedParam_ChooseBrush * _services.clock.delta());
        // Built afresh from the offset, so the tilt does not add up over frames. With the default
        // -0.05, a finger 200 pixels right and 100 up gives a yaw of -10 and a pitch of -5
        // degrees.
        const Quaternion tilt = eulerToRotation(
            {dy * _settings.RotateParam_BrushAll_X, dx * _settings.RotateParam_BrushAll_Y, 0.0f});
        brush.setRotation(glm::slerp(brush.rotation(), tilt, _settings.BrushFollowLerp));
        PaintUnderFinger();
    } else {
        // Also taken when there is no camera, as the roller cannot be placed without one.
        DragModel(_settings.RotateSpeedParam_ChooseModel);
    }
    // The rolling sound only while the held roller is over the garment; a lifted finger stops it at once.
    const bool down =
        (_play.input.HandleStay.value() || _play.input.HandleEnter.value()) && !_play.input.HandleOut.value();
    bool overCloth = false;
    // The ray is cast only while the finger is down, and only against the BrushCloth layer, so
    // other colliders in front do not count.
    if (down && camera)
        overCloth = _services.physics
                        .raycast(camera->screenPointToRay({finger.x, finger.y}), 100.0f,
                                 layerBit(_services.layers.BrushCloth))
                        .has_value();
    _showAudio = overCloth && ToolHeld();
}

void PlayProcessState_Brush::OnLetGo() {
    // Both flags drop before the return tweens start, so the painter is lifted and the sound
    // stopped before the roller travels back.
    _activeBrushFunc = false;
    _showAudio = false;
    Transform& brush = Grabbed();
    const float time = _settings.ResetBrushTransformTime;
    // Back to where it rested in the tool holder (which need not stand at the world's origin).
    _services.tweens.start(moveLocal(brush, _settings.StartBrushPos, time));
    _services.tweens.start(rotateLocal(brush, _settings.StartBrushAllRotate, time));
    // The inner model has its own rest rotation and returns separately; a roller without that part
    // skips it.
    if (Transform* model = _facade.View.brushModelObj.get())
        _services.tweens.start(rotateLocal(*model, _settings.StartBrushModelRotate, time));
}

void PlayProcessState_Brush::Dispose() {
    // Cleared before the base class is disposed, while the subscription from Start can still pass
    // it on to _sound.Stop.
    _showAudio = false;
    HeldToolState::Dispose();
}

}  // namespace atelier
