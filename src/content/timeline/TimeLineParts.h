#pragma once
#include <vector>

#include "content/timeline/TimeLineConfig.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"
#include "platform/timeline/playable_director.h"

namespace atelier {

// On the root of a cutting timeline asset: the parts the game dresses or moves. The avatar timeline
// carries the dashed lines and the cut-line points; the camera timeline carries the scissors it animates
// (their first child is the blade point) and its shot camera. Points are in the timeline's own space.
class TimeLineParts : public ComponentOf<TimeLineParts> {
  public:
    Ref<PlayableDirector> cutPlayableDirector;
    Ref<Transform> scissors;
    Ref<Transform> headDecorationsPoint;
    std::vector<Ref<Transform>> lineGroups;
    std::vector<TimeLineConfig::SinglePointInfo> startInfo;

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(cutPlayableDirector);
        remap.remap(scissors);
        remap.remap(headDecorationsPoint);
        for (auto& group : lineGroups) remap.remap(group);
    }
};

}  // namespace atelier
