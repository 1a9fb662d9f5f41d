/*
 * Builds a level's mission report; level 42 is written as "0042", and 12345 keeps all five digits.
 */
#include "screens/LevelMission.h"

#include <fmt/format.h>

namespace atelier {

Event_SDK_MissionCustom LevelMission(std::string name, int level) {
    Event_SDK_MissionCustom mission;
    mission._Name = std::move(name);
    mission._Parameters["Level"] = fmt::format("{:0>4}", level);
    return mission;
}

}  // namespace atelier
