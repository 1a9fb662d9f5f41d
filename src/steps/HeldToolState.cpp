/*
 * Runs the common course of a step in which the player holds a tool against the model's garments.
 * StartHeldTool keeps the tool's parts and ties input, timers and the progress routine to
 * _disposable. A press stores either the tool or the model in _clickObj, and that choice decides
 * whether DragModel turns the model and whether a release completes the step. Dispose lets go of a
 * held tool first, then ends the subscriptions and puts model, painter and screen back.
 */
#include "steps/HeldToolState.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "feedback/Module_Effect.h"
#include "level/LevelFacade.h"
#include "level/PlayerInputState.h"
#include "platform/core/event_bus.h"
#include "platform/physics/physics_world.h"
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
#include "steps/HoldFraming.h"

namespace atelier {

HeldToolState::HeldToolState(const Services& services, const Play& play)
    : PlayProcessState(services.bus),
      _services(services),
      _play(play),
      _sound(services.audio, services.bus, services.timers),
      _loader(services.resources) {}

glm::vec3 HeldToolState::Finger() const {
    return _play.input.MousePosition.value();
}

bool HeldToolState::ToolHeld() const {
    // The first test matters when the step has no tool: two empty references must not count as
    // holding it.
    return _clickObj && _clickObj == _grabbed;
}

void HeldToolState::StartHeldTool(PlayProcessStates kind, const char* title, glm::vec3 rest,
                                  const Tool& tool) {
    // The painter, the cloth list and the counters below are kept by address, so they must outlive
    // the step's use of them.
    _painter = &tool.painter;
    _cloths = &tool.cloths;
    _grabbed = tool.grabbed;
    _shaken = tool.shaken;
    _root = tool.root;
    _play.level.NowPlayProcessState = kind;
    _resolutionCenterPos =
        glm::vec3(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0);
    _play.data.StepComplete = false;
    SetTitle(title);
    _painter->layerMask = 0;
    // The choice comes first: the playing screen picks the first choice as soon as it shows the row.
    bus().subscribe<Event_ChooseButtonClick>([this](const Event_ChooseButtonClick& m) {
        OnChoose(m._index);
        Shake();
    }) | addTo(_disposable);
    // The routine outlives this call, so its lambda copies a pointer to the list, and each pass
    // reads the counters as they are then.
    const std::vector<std::shared_ptr<ChangeCounter>>* counters = &tool.counters;
    _services.routines.start(PaintedProgressIE(
        _play.data, [counters] { return ChangeCounter::ratioOf(*counters); },
        [this] { M_closeTutorials(); })) |
        addTo(_disposable);
    M_showTutorials(rest, glm::vec3(0.0f, 1.0f, 0.0f));
    m_modelView = _play.models.m_Views[0];
    bus().publish(Event_ChooseGroupState{true});
    bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 0.0f});
    _play.input.HandleEnter.subscribeChanges([this](bool down) {
        if (down) OnPress();
    }) | addTo(_disposable);
    _play.input.HandleOut.subscribeChanges([this](bool up) {
        if (up) OnRelease();
    }) | addTo(_disposable);
    // The reminder repeats every three seconds but skips its turn while the tool is in hand.
    _services.timers.every(3.0, [this] {
        if (!ToolHeld()) Shake();
    }) | addTo(_disposable);
    _services.timers.after(1.0, [this] { Shake(); }) | addTo(_disposable);
    // Without its tool the step cannot be played: "next" is offered at once rather than leaving the player
    // in front of a step that never moves.
    if (!_grabbed) {
        spdlog::error("{}: the step has no tool to hold; \"next\" is offered at once", enumName(kind));
        _play.data.StepComplete.setAndForceNotify(true);
    }
}

void HeldToolState::Shake() {
    // Tied to _disposable, so a wiggle under way starts no further swings once the step is
    // disposed.
    if (_shaken) _services.routines.start(ShakeToolIE(_services.tweens, _shaken)) | addTo(_disposable);
}

void HeldToolState::OnPress() {
    Camera* camera = _play.camera.get();
    if (!camera) return;
    const glm::vec3 finger = Finger();
    // One ray covers both layers, so a single hit decides between grabbing the tool and turning
    // the model.
    const LayerMask mask = layerBit(_services.layers.HandleObj) | layerBit(_services.layers.Model);
    const std::optional<RaycastHit> hit =
        _services.physics.raycast(camera->screenPointToRay({finger.x, finger.y}), 100.0f, mask);
    if (!hit || !hit->transform) return;
    // The drag is measured from here; without this the first DragModel would turn by the distance
    // from an older touch.
    _oldMousePos = finger;
    if (_grabbed && IsWithin(*hit->transform, *_grabbed)) {
        // Set before OnGrab, so ToolHeld is already true inside it.
        _clickObj = _grabbed;
        OnGrab();
        bus().publish(Event_ChooseGroupClickState{false});
        // The hold view is placed before the camera is sent to it, so the blend heads for the new
        // framing.
        FrameHoldView();
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanHold, 0.3f});
    } else if (ModelView* view = m_modelView.get()) {
        // A hit outside the tool counts as the model, whichever of the two layers it was on.
        _clickObj = Ref<Transform>(&view->M_SelfTransform());
    }
}

// The hold view is framed on the garment as it stands now, so its whole length is in the tool's reach.
void HeldToolState::FrameHoldView() {
    Transform* hold = _play.holdView.get();
    ModelView* view = m_modelView.get();
    Camera* camera = _play.camera.get();
    if (!hold || !view || !camera || !_cloths) return;
    std::vector<Transform*> pieces;
    for (const Ref<Transform>& piece : *_cloths)
        if (piece) pieces.push_back(piece.get());
    HoldFraming framing;
    // Turns the offset into a share of the screen height: 120 on a height of 2400 gives 0.05. The
    // lower bound of 1 avoids dividing by zero.
    framing.touchOffset = _painter->touchOffset.y / static_cast<float>(std::max(1, Screen::height()));
    // The qualifier selects the free function; the bare name would find this method instead.
    atelier::FrameHoldView(*hold, pieces, view->M_SelfTransform(), *camera, framing);
}

Ref<Transform> HoldViewOf(const StepServices& s) {
    Transform* cameras = s.virtualCameras.get();
    const auto index = static_cast<std::size_t>(CameraType::Game_FocusWomanHold);
    // The camera's number is its child index, so index 3 needs at least four children; otherwise
    // the reference comes back empty.
    if (!cameras || cameras->childCount() <= index) return {};
    return Ref<Transform>(&cameras->child(index));
}

void HeldToolState::DragModel(float degreesPerPixelSecond) {
    ModelView* view = m_modelView.get();
    if (!_clickObj || !view || _clickObj.get() != &view->M_SelfTransform()) return;
    const glm::vec3 finger = Finger();
    // Moving 10 pixels at a factor of 20 in a 0.016 s frame turns the model by 3.2 degrees.
    TurnAboutUp(view->M_SelfTransform(),
                (finger.x - _oldMousePos.x) * degreesPerPixelSecond * _services.clock.delta());
    // Moving the start point along makes each call count only new movement, so a resting finger
    // turns nothing.
    _oldMousePos = finger;
}

void HeldToolState::PaintUnderFinger() {
    Camera* camera = _play.camera.get();
    // Whether the tool is held is not checked here; that is left to the caller.
    if (!camera || !(_play.input.HandleStay.value() || _play.input.HandleEnter.value())) return;
    const glm::vec3 finger = Finger();
    _painter->paintAt(*camera, _services.physics, {finger.x, finger.y});
}

void HeldToolState::OnRelease() {
    if (ToolHeld()) {
        // Runs while ToolHeld is still true. The reference is cleared before StepComplete is
        // announced, so its listeners find the tool already let go.
        OnLetGo();
        bus().publish(Event_ChooseGroupClickState{true});
        bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 0.3f});
        _clickObj.reset();
        // Heard even when already set: every release offers "next" again.
        _play.data.StepComplete.setAndForceNotify(true);
        return;
    }
    // Ending a turn of the model only forgets it; the step is not completed.
    _clickObj.reset();
}

void HeldToolState::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Must come before _disposable is cleared, because the subscription that calls OnRelease lives
    // there.
    _play.input.HandleOut = true;  // a tool still held is let go, which completes the step
    if (ModelView* view = m_modelView.get())
        _services.tweens.start(rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 180.0f, 0.0f), 0.2));
    bus().publish(Event_ChooseGroupState{false});
    // Ends the input handlers, timers and progress routine. The turn back to 180 degrees started
    // above is not tied to it and can finish.
    _disposable.clear();
    _sound.Stop();
    // Still null if the step is disposed without StartHeldTool having run.
    if (_painter) {
        _painter->layerMask = 0;
        _painter->lift();
    }
    _play.effect.Create(Module_Effect::EffectType::Words, 0.0f);
    if (Transform* root = _root.get())
        if (Transform* holder = root->parent()) _services.tweens.start(moveLocalX(*holder, 1.0f, 0.2));
    M_closeTutorials();
    _loader.release();
}

}  // namespace atelier
