#pragma once
#include <string>

#include "shared/events/AdsEvents.h"

namespace atelier {

// The analytics report of a level's start or end ("LevelStart", "LevelEnd"), the level padded to four
// digits ("0007").
Event_SDK_MissionCustom LevelMission(std::string name, int level);

}  // namespace atelier
