#pragma once
#include <array>

#include "platform/scene/object_ref.h"
#include "steps/cut/TimeLineObjIndex.h"

namespace atelier {

class Scene;
class Transform;

// The play scene's holder of the cutting timelines: the parent of both, their slots by type, and one
// clock for the pair (the avatar's, which the camera's follows).
class TimeLineFacade {
  public:
    explicit TimeLineFacade(Scene& scene);

    Transform* SelfTransform() const { return _self.get(); }
    TimeLineObjIndex* TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType type) const;
    void SetSlot(TimeLineObjIndex::TimeLineType type, TimeLineObjIndex& index);

    // Seconds on the avatar timeline's clock; 0 without one.
    float Time() const;
    // Sets the avatar's clock, then the camera's, to the same value.
    void SetTime(float seconds);
    // The avatar timeline's length.
    float AllTime() const;

  private:
    Ref<Transform> _self;
    std::array<Ref<TimeLineObjIndex>, 2> _mTimeLineObjIndexes;
};

}  // namespace atelier
