/*
 * Advances a timeline clock and applies the asset's tracks to the objects below the director.
 * onUpdate() works out the next time and handles the end of the timeline, then moveTo() sets the
 * clock, poses everything through evaluate() and sends the markers that were reached. nextMarker_
 * indexes the first marker not yet sent, so any backward move of the clock has to go with
 * rearmAfter(). Signal receivers may call back into the director, so its state is checked again
 * after sending.
 */
#include "platform/timeline/playable_director.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/time/frame_clock.h"
#include "platform/timeline/signal_receiver.h"

namespace atelier {

// The copy takes the settings, clock position and speed but starts out stopped and without a bound
// camera. Its marker list is empty until sortMarkers() builds it.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : ComponentOf<PlayableDirector>(other),
      asset(other.asset),
      playOnAwake(other.playOnAwake),
      wrapMode(other.wrapMode),
      timeUpdateMode(other.timeUpdateMode),
      clock_(other.clock_),
      time_(other.time_),
      speed_(other.speed_) {}

void PlayableDirector::onAttach() {
    if (playOnAwake) play();
}

void PlayableDirector::sortMarkers() {
    // The sorted copy is tied to the asset's address, so it is rebuilt only when a different asset
    // is assigned.
    if (sortedFor_ == asset.get()) return;
    sortedFor_ = asset.get();
    markers_ = asset ? asset->markers : std::vector<SignalMarker>{};
    // Stable, so markers at the same time are sent in the asset's order.
    std::stable_sort(markers_.begin(), markers_.end(),
                     [](const SignalMarker& a, const SignalMarker& b) { return a.time < b.time; });
    nextMarker_ = 0;
    rearmAfter(time_);
}

void PlayableDirector::play() {
    if (playing_) return;
    sortMarkers();
    playing_ = true;
    // Applies the current time at once instead of waiting for an update, which also sends a marker
    // lying exactly there, such as one at 0.
    moveTo(time_);
}

void PlayableDirector::stop() {
    // The asset may have been replaced since the track was bound, so the index is checked against
    // the current one.
    if (bound_ >= 0 && asset && static_cast<std::size_t>(bound_) < asset->cameraTracks.size())
        if (Transform* camera = targetOf(asset->cameraTracks[static_cast<std::size_t>(bound_)].target))
            camera->gameObject().setActive(false);
    bound_ = -1;
    brain_.reset();
    playing_ = false;
}

void PlayableDirector::setTime(double seconds) {
    sortMarkers();
    seconds = std::clamp(seconds, 0.0, std::max(0.0, duration()));
    // Only a backward move re-arms. After a forward move nextMarker_ stays put, so the markers
    // jumped over are still sent, now or by the next play().
    if (seconds < time_) rearmAfter(seconds);
    time_ = seconds;
    if (playing_) moveTo(seconds);
}

std::string PlayableDirector::cameraTrackName() const {
    return asset && !asset->cameraTracks.empty() ? asset->cameraTracks.back().name : std::string();
}

bool PlayableDirector::bindCameraTrack(std::string_view trackName, Ref<CameraBrain> brain) {
    if (!asset) return false;
    // Searched from the end, so the last of several tracks with the same name wins, in line with
    // cameraTrackName().
    for (std::size_t i = asset->cameraTracks.size(); i-- > 0;) {
        if (asset->cameraTracks[i].name != trackName) continue;
        bound_ = static_cast<int>(i);
        brain_ = brain;
        if (Transform* camera = targetOf(asset->cameraTracks[i].target)) {
            // The shot's pose is applied before the explicit activation, so the camera is already
            // in position.
            applyCameraTrack(asset->cameraTracks[i], true);
            if (auto* virtualCamera = camera->gameObject().getComponent<VirtualCamera>())
                virtualCamera->activate();
        }
        return true;
    }
    return false;
}

void PlayableDirector::onUpdate() {
    if (!playing_ || !asset) return;
    const FrameClock* frameClock = gameObject().scene().clock();
    const double frame = frameClock ? frameClock->delta() : 0.0;
    const double step = clock_.advance(timeUpdateMode, frame) * speed_;
    double next = time_ + step;
    const double end = duration();
    // With a speed of 0 or below, the end is not handled, so a director rewinding from the end
    // isn't looped or stopped.
    if (next >= end && step > 0.0) {
        switch (wrapMode) {
            case DirectorWrapMode::Hold:
                next = end;
                break;
            case DirectorWrapMode::Loop:
                moveTo(end);
                // A receiver may have stopped the director during moveTo(), and fmod needs a
                // divisor other than 0.
                if (!playing_ || end <= 0.0) return;
                next = std::fmod(next, end);
                rearmAfter(-1.0);
                // Without this reset the backward check below would re-arm from `next` and skip
                // the start of the pass. With duration 10, time 9.8 and step 0.5, `next` becomes
                // 0.3 and the markers from 0 to 0.3 are still sent.
                time_ = 0.0;
                break;
            case DirectorWrapMode::None:
                moveTo(end);
                stop();
                // Only the clock goes back; the tracks aren't applied again, so the objects keep
                // their final pose.
                time_ = 0.0;
                rearmAfter(-1.0);
                return;
        }
    }
    if (next < time_) rearmAfter(next);
    moveTo(std::max(0.0, next));
}

void PlayableDirector::moveTo(double seconds) {
    time_ = seconds;
    // Runs before the markers are sent, so receivers see the objects posed for this time.
    evaluate();
    fireMarkersUpTo(seconds);
}

void PlayableDirector::fireMarkersUpTo(double seconds) {
    auto* receiver = isAttached() ? gameObject().getComponent<SignalReceiver>() : nullptr;
    while (playing_ && nextMarker_ < markers_.size() && markers_[nextMarker_].time <= seconds) {
        // Copied, and the index advanced before sending, because a receiver may re-enter the
        // director and rebuild markers_ or send further markers itself. Without a receiver the
        // markers are still used up.
        const std::string signal = markers_[nextMarker_].signal;
        ++nextMarker_;
        if (receiver) receiver->receive(signal);
        // A receiver that moved the clock has taken over; markers follow the new clock.
        if (time_ != seconds) return;
    }
}

void PlayableDirector::rearmAfter(double seconds) {
    // Finds the first marker at or after the given time, so one exactly at that time counts as not
    // yet sent.
    nextMarker_ = static_cast<std::size_t>(
        std::lower_bound(markers_.begin(), markers_.end(), seconds,
                         [](const SignalMarker& marker, double t) { return marker.time < t; }) -
        markers_.begin());
}

Transform* PlayableDirector::targetOf(const std::string& path) const {
    if (!isAttached()) return nullptr;
    return path.empty() ? &transform() : transform().find(path);
}

void PlayableDirector::evaluate() {
    if (!asset) return;
    for (const TransformTrack& track : asset->transformTracks) {
        Transform* target = targetOf(track.target);
        if (!target) continue;
        // An empty curve leaves that property as it is.
        if (!track.position.empty()) target->setLocalPosition(track.position.sample(time_));
        if (!track.rotation.empty()) target->setLocalEulerAngles(track.rotation.sample(time_));
        if (!track.scale.empty()) target->setLocalScale(track.scale.sample(time_));
    }
    for (const ActivationTrack& track : asset->activationTracks) {
        Transform* target = targetOf(track.target);
        if (!target) continue;
        bool inside = false;
        // The end is exclusive: a clip from 1 to 2 is on at 1 and off at 2.
        for (const auto& clip : track.clips) inside = inside || (time_ >= clip.start && time_ < clip.end);
        target->gameObject().setActive(inside);
    }
    // Comes after the activation tracks, so a bound camera that one of them switched off is
    // activated again.
    for (std::size_t i = 0; i < asset->cameraTracks.size(); ++i)
        applyCameraTrack(asset->cameraTracks[i], static_cast<int>(i) == bound_);
}

void PlayableDirector::applyCameraTrack(const CameraShotTrack& track, bool bound) {
    Transform* target = targetOf(track.target);
    if (!target || track.shots.empty()) return;
    const CameraShotTrack::Shot* shot = &track.shots.front();
    // The last listed shot that has started wins; before any has started, the first one is used.
    for (const auto& candidate : track.shots)
        if (candidate.start <= time_) shot = &candidate;
    // Clamping holds a shot's first or last frame outside its range: for a shot from 2 to 5, time
    // 1 gives 0 and time 6 gives 3.
    const double local = std::clamp(time_, shot->start, shot->end) - shot->start;
    // Shots are authored in the director's own space.
    if (!shot->position.empty()) target->setPosition(transform().transformPoint(shot->position.sample(local)));
    if (!shot->rotation.empty())
        target->setRotation(transform().rotation() * eulerToRotation(shot->rotation.sample(local)));
    if (auto* camera = target->gameObject().getComponent<VirtualCamera>()) {
        if (!shot->fieldOfView.empty()) camera->fieldOfView = shot->fieldOfView.sample(local);
        if (bound && !target->gameObject().activeSelf()) camera->activate();
    }
}

}  // namespace atelier
