#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/tween/ease.h"

namespace atelier {

// One key of an animated channel: the value at `time`, reached from the previous key along `ease`.
template <class T>
struct TimelineKey {
    double time = 0.0;
    T value{};
    Ease ease = Ease::Linear;
};

// Keys in time order; before the first key the first value holds, after the last the last.
template <class T>
struct TimelineChannel {
    std::vector<TimelineKey<T>> keys;

    bool empty() const { return keys.empty(); }
    T sample(double time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const TimelineKey<T>& to = keys[i];
            if (time > to.time) continue;
            const TimelineKey<T>& from = keys[i - 1];
            const double span = to.time - from.time;
            const float t = span <= 0.0 ? 1.0f : static_cast<float>((time - from.time) / span);
            return from.value + (to.value - from.value) * evaluateEase(to.ease, t);
        }
        return keys.back().value;
    }
};

// Moves one object of the timeline's tree (`target`: a path below the director's object, "" for the
// object itself). Rotations are Euler degrees and blend angle by angle, so authored turns beyond 180
// degrees stay as written. An empty channel leaves that part of the pose alone.
struct TransformTrack {
    std::string target;
    TimelineChannel<Vector3> position;  // local position
    TimelineChannel<Vector3> rotation;  // local Euler angles, degrees
    TimelineChannel<Vector3> scale;     // local scale
};

// Shows an object only inside its clips (start inclusive, end exclusive); outside every clip it is hidden.
struct ActivationTrack {
    struct Clip {
        double start = 0.0;
        double end = 0.0;
    };
    std::string target;
    std::vector<Clip> clips;
};

// Camera shots: while a shot covers the clock, the track's virtual camera stands at the shot's pose with
// its lens; between shots it holds the last pose. The shots reach the view only while the track is bound
// to a camera brain (PlayableDirector::bindCameraTrack).
struct CameraShotTrack {
    struct Shot {
        double start = 0.0;
        double end = 0.0;
        // Over the shot's own clock (0 at its start), in the space of the director's object.
        TimelineChannel<Vector3> position;
        TimelineChannel<Vector3> rotation;  // Euler angles, degrees
        TimelineChannel<float> fieldOfView;
    };
    std::string name = "Cinemachine Track";
    std::string target;  // the object carrying the VirtualCamera
    std::vector<Shot> shots;
};

// A named signal at a moment of the clock, sent to the director's signal receiver when the clock passes it.
struct SignalMarker {
    double time = 0.0;
    std::string signal;
};

// An authored timeline: its length, its tracks and its markers. Shared, never changed once built.
struct TimelineAsset {
    double duration = 0.0;
    std::vector<TransformTrack> transformTracks;
    std::vector<ActivationTrack> activationTracks;
    std::vector<CameraShotTrack> cameraTracks;
    std::vector<SignalMarker> markers;  // any order; the director sorts them by time
};

}  // namespace atelier
