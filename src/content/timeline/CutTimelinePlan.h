#pragma once
#include <vector>

#include "content/timeline/CutLines.h"
#include "content/timeline/TimeLineConfig.h"
#include "platform/timeline/timeline_asset.h"

namespace atelier::content {

// The motion of one garment's cut, laid out on one clock: the scissors come in, cut each line at a steady
// pace and swing round the model to the next; a camera follows the blade from outside and a little above.
// Markers: pause at each line's start, single-end and play at its end, end at the end.
struct CutTimelinePlan {
    double duration = 0.0;
    std::vector<SignalMarker> markers;
    TimelineChannel<Vector3> scissorsPosition;  // the scissors' pose in the timeline's space
    TimelineChannel<Vector3> scissorsRotation;
    CameraShotTrack::Shot shot;  // one shot over the whole clock
    std::vector<TimeLineConfig::SinglePointInfo> points;
};

// Signal names the cutting timelines send.
inline constexpr const char* kSignalPlay = "_PushEventPlay";
inline constexpr const char* kSignalPause = "_PushEventPause";
inline constexpr const char* kSignalEnd = "_PushEventEnd";
inline constexpr const char* kSignalSingleEnd = "_PushEventSingleEnd";

CutTimelinePlan planCut(const std::vector<CutLine>& lines);

}  // namespace atelier::content
