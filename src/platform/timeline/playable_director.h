#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/camera/camera_brain.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/timeline/timeline_asset.h"
#include "platform/timeline/timeline_clock.h"

namespace atelier {

// What a director does when its clock reaches the end of the timeline.
enum class DirectorWrapMode {
    Hold,  // the clock stays at the end, the last frame stays, the director keeps playing
    Loop,  // the clock starts over (markers fire again on every pass)
    None,  // the director stops and its clock goes back to 0
};

// Plays a TimelineAsset on the objects below its own: transform and activation tracks, camera shots and
// signal markers. While playing, each frame its clock moves by the frame's (or audio clock's) seconds times
// the root speed; the tracks are then applied and every marker the clock has reached since it last moved
// forward is sent, in time order, to the SignalReceiver on this object. A marker fires once per pass:
// moving the clock forward past markers (by playing at any speed or by setTime) fires each of them once;
// moving it back re-arms those after the new time. A stopped director keeps its clock and its root
// speed; play() picks up from there (and sends markers a setTime passed while it was stopped).
class PlayableDirector : public ComponentOf<PlayableDirector> {
  public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);
    PlayableDirector& operator=(const PlayableDirector&) = delete;

    std::shared_ptr<const TimelineAsset> asset;
    bool playOnAwake = false;
    DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    // The audio clock DspClock follows; without one the director runs on the frame clock.
    void setAudioClock(TimelineClock::AudioClock clock) { clock_.setAudioClock(std::move(clock)); }

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // The playing graph exists (between play() and stop()).
    bool graphValid() const { return playing_; }

    double time() const { return time_; }
    // Moves the clock; while playing, the tracks and the markers passed are applied at once.
    void setTime(double seconds);
    double duration() const { return asset ? asset->duration : 0.0; }

    double rootSpeed() const { return speed_; }
    void setRootSpeed(double speed) { speed_ = speed; }

    // Lets the camera track of this name drive the view through `brain`: its virtual camera becomes active
    // (live, as the most recently activated) until stop(). False when the asset has no such track.
    bool bindCameraTrack(std::string_view trackName, Ref<CameraBrain> brain);
    bool cameraTrackBound() const { return bound_ >= 0; }
    // The name of the asset's last camera track, empty without one.
    std::string cameraTrackName() const;

    // Applies the tracks at the current clock (no markers).
    void evaluate();

    void onAttach() override;
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }

  private:
    void moveTo(double seconds);
    void fireMarkersUpTo(double seconds);
    void rearmAfter(double seconds);
    void applyCameraTrack(const CameraShotTrack& track, bool bound);
    void sortMarkers();
    Transform* targetOf(const std::string& path) const;

    TimelineClock clock_;
    std::vector<SignalMarker> markers_;  // the asset's, in time order
    const TimelineAsset* sortedFor_ = nullptr;
    std::size_t nextMarker_ = 0;
    double time_ = 0.0;
    double speed_ = 1.0;
    bool playing_ = false;
    int bound_ = -1;  // index of the bound camera track
    Ref<CameraBrain> brain_;
};

}  // namespace atelier
