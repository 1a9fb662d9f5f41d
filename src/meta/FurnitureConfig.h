#pragma once
#include <array>
#include <map>
#include <string>

#include "shared/records/FurnitureLocation.h"

namespace atelier {

// The shop room's furniture, as read from the furniture document: per location the items in buying
// order. Map keys are the items' level ids 1, 2, 3 ...; the document writes them as decimal member names.
struct FurnitureConfig {
    struct SingleFurniture {
        std::string m_ResName;  // the item's object template
        int m_Location = 0;     // the slot (0..3) of its location it stands in
        int m_Price = 0;        // coins; a negative price offers the item only through a reward ad

        bool operator==(const SingleFurniture&) const = default;
    };
    using Items = std::map<int, SingleFurniture>;

    Items m_ListOfFurnitureOfLeft;
    Items m_ListOfFurnitureOfMiddle;
    Items m_ListOfFurnitureOfRight;

    const Items& Of(FurnitureLocation location) const {
        switch (location) {
            case FurnitureLocation::Left:
                return m_ListOfFurnitureOfLeft;
            case FurnitureLocation::Middle:
                return m_ListOfFurnitureOfMiddle;
            default:
                return m_ListOfFurnitureOfRight;
        }
    }
};

// The three locations in the order the room is built and the document lists them.
inline constexpr std::array<FurnitureLocation, 3> kFurnitureLocations = {
    FurnitureLocation::Left, FurnitureLocation::Middle, FurnitureLocation::Right};

// How many slots each location of the room has.
inline constexpr int kFurnitureSlotsPerLocation = 4;

}  // namespace atelier
