/*
 * Prepares one cutting timeline and afterwards runs the feedback of its scissors. SetUp classifies
 * the object, enters it in the facade and takes the avatar or the camera branch; the camera branch
 * copies the avatar's line groups, so the avatar has to be set up first. Both branches end with
 * the director playing at speed 0. From then on ShowEffect touches only the particles, and
 * onUpdate notices the change and switches sound and vibration to match.
 */
#include "steps/cut/TimeLineObjIndex.h"

#include <stdexcept>
#include <string>

#include "feedback/Module_Effect.h"
#include "platform/audio/audio_service.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/event_bus.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/renderer.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/cut/ScissorsTrigger.h"
#include "steps/cut/TimeLineEvent.h"
#include "steps/cut/TimeLineFacade.h"

namespace atelier {
namespace {

constexpr float kTriggerRadius = 0.02f;
constexpr const char* kCutSound = "剪2_AudBb";

// Never returns by itself: it pulses at once, then after every interval, until the Disposable from
// its start is disposed.
Routine vibrationLoop(EventBus& bus, float interval) {
    while (true) {
        bus.publish(Event_PlayVibration{HapticTypes::MediumImpact});
        co_await seconds(interval);
    }
}

Routine afterOneFrame(std::function<void()> then) {
    co_await nextFrame();
    then();
}

}  // namespace

void TimeLineObjIndex::SetUp(TimeLineFacade& facade, const std::function<void(TimeLineObjIndex&)>& endCreate) {
    const std::string& name = gameObject().name();
    // "_Avatar" is tested first, so a name holding both marks counts as the avatar.
    if (name.find("_Avatar") != std::string::npos)
        _timeLineType = TimeLineType::Avatar;
    else if (name.find("_Camera") != std::string::npos)
        _timeLineType = TimeLineType::Camera;
    else
        throw std::invalid_argument(kBadName);
    _parts = Ref<TimeLineParts>(gameObject().getComponent<TimeLineParts>());
    // Added only when absent, so an object that already has a receiver does not get a second one.
    if (!gameObject().getComponent<TimeLineEvent>()) gameObject().addComponent<TimeLineEvent>(_services->bus);
    facade.SetSlot(_timeLineType, *this);
    PrepareDirector();
    if (_timeLineType == TimeLineType::Avatar) {
        PrepareLines();
        StartPaused();
        return;
    }
    // Read before endCreate, so that a callback calling AddCameraTrack already finds the track
    // name.
    if (PlayableDirector* director = CutPlayableDirector()) _sourceObject = director->cameraTrackName();
    endCreate(*this);
    for (VirtualCamera* camera : gameObject().getComponentsInChildren<VirtualCamera>())
        camera->gameObject().setActive(false);
    PrepareScissors(facade);
    StartPaused();
    // The rest pose is applied a frame later, and ScissorsMoved is read only then, so it may still
    // be assigned after SetUp returns. The callback holds `this`, which is why onDestroy disposes
    // the routine.
    _nextFrame = _services->routines.start(afterOneFrame([this] {
        if (Transform* free = ScissorsMoved.get()) {
            free->setLocalPosition(_services->settings.StartPos_Scissors);
            free->setLocalEulerAngles(_services->settings.StartRot_Scissors);
        }
    }));
}

PlayableDirector* TimeLineObjIndex::CutPlayableDirector() const {
    TimeLineParts* parts = _parts.get();
    return parts ? parts->cutPlayableDirector.get() : nullptr;
}

Transform* TimeLineObjIndex::Scissors() const {
    TimeLineParts* parts = _parts.get();
    return parts ? parts->scissors.get() : nullptr;
}

// The blade is by convention the first child of the scissors; without scissors, or with childless
// ones, the result is null.
Transform* TimeLineObjIndex::Blade() const {
    Transform* scissors = Scissors();
    return scissors && scissors->childCount() > 0 ? &scissors->child(0) : nullptr;
}

Transform* TimeLineObjIndex::HeadDecorationsPoint() const {
    TimeLineParts* parts = _parts.get();
    return parts ? parts->headDecorationsPoint.get() : nullptr;
}

std::vector<TimeLineConfig::SinglePointInfo> TimeLineObjIndex::StartInfos() const {
    TimeLineParts* parts = _parts.get();
    std::vector<TimeLineConfig::SinglePointInfo> points;
    if (!parts || !isAttached()) return points;
    // The step swings camera and scissors in world space.
    const Transform& root = transform();
    // Taken by value, so the stored points stay local to the root and repeated calls do not add
    // the root's transform twice.
    for (TimeLineConfig::SinglePointInfo point : parts->startInfo) {
        point.CameraPos = root.transformPoint(point.CameraPos);
        // Rotations are combined as quaternions because Euler angles cannot simply be added in
        // general. In the plain case of one axis, a root turned 90 degrees about y and a point
        // turned 30 about y give 120.
        point.CameraRot = rotationToEuler(root.rotation() * eulerToRotation(point.CameraRot));
        point.ScissorsPos = root.transformPoint(point.ScissorsPos);
        point.ScissorsRot = rotationToEuler(root.rotation() * eulerToRotation(point.ScissorsRot));
        points.push_back(point);
    }
    return points;
}

std::vector<Ref<Transform>> TimeLineObjIndex::LineGroups() const {
    TimeLineParts* parts = _parts.get();
    return parts ? parts->lineGroups : std::vector<Ref<Transform>>{};
}

void TimeLineObjIndex::PrepareDirector() {
    PlayableDirector* director = CutPlayableDirector();
    if (!director) return;
    director->playOnAwake = false;
    director->timeUpdateMode = DirectorUpdateMode::DspClock;
    // With Hold the timeline stays on its last pose at the end instead of falling back to the
    // start.
    director->wrapMode = DirectorWrapMode::Hold;
}

void TimeLineObjIndex::PrepareLines() {
    TimeLineParts* parts = _parts.get();
    if (!parts) return;
    for (const auto& group : parts->lineGroups) {
        Transform* lines = group.get();
        if (!lines) continue;
        for (Renderer* renderer : lines->gameObject().getComponentsInChildren<Renderer>(true)) {
            GameObject& dash = renderer->gameObject();
            dash.addComponent<BoxCollider>().isTrigger = true;
            // ScissorsTrigger recognises a dash by this layer and measures its distance to the
            // blade; it does not consult the collider. The layer must therefore be the same one
            // that PrepareScissors gives the trigger.
            dash.setLayer(_services->layers.Line);
            renderer->castShadows = false;
            renderer->receiveShadows = false;
        }
    }
}

void TimeLineObjIndex::PrepareScissors(const TimeLineFacade& facade) {
    Transform* blade = Blade();
    if (!blade) return;
    if (Transform* effect = _services->effect.Create(Module_Effect::EffectType::Scissor, 0.0f)) {
        // The effect is parented without keeping its world pose, and the local values are then
        // reset, so it sits exactly on the blade and moves with it.
        effect->setParent(blade, false);
        effect->setLocalPosition({0, 0, 0});
        effect->setLocalRotation(glm::identity<Quaternion>());
        effect->setLocalScale({1, 1, 1});
        _scissorEffect = Ref<Transform>(effect);
        // Stopped at once, so that nothing plays until the step calls ShowEffect(true).
        ShowEffect(false);
    }
    auto& sphere = blade->gameObject().addComponent<SphereCollider>();
    sphere.radius = kTriggerRadius;
    sphere.isTrigger = true;
    auto& trigger = blade->gameObject().addComponent<ScissorsTrigger>();
    trigger.LineLayer = _services->layers.Line;
    // The trigger adds its own dash allowance of 0.03 to this radius of 0.02, so a dash goes once
    // its origin is within 0.05 of the blade.
    trigger.radius = kTriggerRadius;
    // The list is copied here, once. With no avatar in the facade it stays empty and no dash is
    // removed.
    if (TimeLineObjIndex* avatar = facade.TimeLineObjIndexChoose(TimeLineType::Avatar))
        trigger.watched = avatar->LineGroups();
}

// The director is started but its clock stands still; raising the root speed is then enough to set
// it moving.
void TimeLineObjIndex::StartPaused() {
    PlayableDirector* director = CutPlayableDirector();
    if (!director) return;
    director->play();
    director->setRootSpeed(0.0);
}

void TimeLineObjIndex::AddCameraTrack(Ref<CameraBrain> brain) {
    // The track name is filled only in the camera branch of SetUp, so this call belongs to the
    // camera timeline, after SetUp.
    if (PlayableDirector* director = CutPlayableDirector()) director->bindCameraTrack(_sourceObject, brain);
}

void TimeLineObjIndex::ShowEffect(bool on) {
    Transform* effect = _scissorEffect.get();
    if (!effect) return;
    for (ParticleSystem* system : effect->gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        if (on)
            system->play();
        else
            system->stop();
    }
}

void TimeLineObjIndex::onUpdate() {
    Transform* effect = _scissorEffect.get();
    // The first particle system stands for the whole effect. If the effect object is gone, this
    // counts as not playing, so sound and vibration end as well.
    ParticleSystem* first = effect ? effect->gameObject().getComponentInChildren<ParticleSystem>(true) : nullptr;
    const bool playing = first && first->isPlaying();
    // Acts only on a change; otherwise the sound and the vibration routine would be started anew
    // every frame.
    if (playing != _effectPlaying) EffectChanged(playing);
}

void TimeLineObjIndex::EffectChanged(bool playing) {
    _effectPlaying = playing;
    if (playing) {
        _cutAudio = _services->audio.play(kCutSound, true);
        // The interval is passed by value, so a changed setting takes effect the next time the
        // effect starts.
        m_vibrationDisposable = _services->routines.start(
            vibrationLoop(_services->bus, _services->settings.m_VibrationInterval));
        return;
    }
    _cutAudio.destroySource();
    m_vibrationDisposable.dispose();
}

// No further onUpdate will notice the effect stopping, so sound and vibration are ended here,
// along with a rest-pose routine that may still be waiting.
void TimeLineObjIndex::onDestroy() {
    _cutAudio.destroySource();
    m_vibrationDisposable.dispose();
    _nextFrame.dispose();
}

}  // namespace atelier
