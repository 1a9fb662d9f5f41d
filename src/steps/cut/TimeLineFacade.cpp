/*
 * Creates the holder object and gives access to the two timelines through slots filled by SetSlot,
 * which TimeLineObjIndex::SetUp calls. Reading the time or the length asks the avatar's director
 * alone, while setting the time writes to both. Until a slot is filled, lookups give null and the
 * clock reads 0.
 */
#include "steps/cut/TimeLineFacade.h"

#include "platform/scene/scene.h"

namespace atelier {

TimeLineFacade::TimeLineFacade(Scene& scene)
    : _self(&scene.createObject("TimeLineFacade").transform()) {}

TimeLineObjIndex* TimeLineFacade::TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType type) const {
    // The enum values 0 and 1 are the array indices, so a further type needs a larger array.
    return _mTimeLineObjIndexes[static_cast<std::size_t>(type)].get();
}

void TimeLineFacade::SetSlot(TimeLineObjIndex::TimeLineType type, TimeLineObjIndex& index) {
    _mTimeLineObjIndexes[static_cast<std::size_t>(type)] = Ref<TimeLineObjIndex>(&index);
}

float TimeLineFacade::Time() const {
    TimeLineObjIndex* avatar = TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar);
    PlayableDirector* director = avatar ? avatar->CutPlayableDirector() : nullptr;
    return director ? static_cast<float>(director->time()) : 0.0f;
}

void TimeLineFacade::SetTime(float seconds) {
    for (auto type : {TimeLineObjIndex::TimeLineType::Avatar, TimeLineObjIndex::TimeLineType::Camera}) {
        TimeLineObjIndex* index = TimeLineObjIndexChoose(type);
        // Each director is looked up on its own, so a missing avatar does not keep the camera from
        // being set.
        if (PlayableDirector* director = index ? index->CutPlayableDirector() : nullptr)
            director->setTime(seconds);
    }
}

float TimeLineFacade::AllTime() const {
    TimeLineObjIndex* avatar = TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar);
    PlayableDirector* director = avatar ? avatar->CutPlayableDirector() : nullptr;
    return director ? static_cast<float>(director->duration()) : 0.0f;
}

}  // namespace atelier
