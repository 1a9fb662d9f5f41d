#pragma once
#include <array>

namespace atelier::content {

// The numbers of the assets the game data may name (kept in step with docs/content-catalogue.md).
inline constexpr int kSkinCount = 3;           // "Mat_BaseBodySkin_N", "Mat_FaceSkin_N"
inline constexpr int kHairCount = 9;           // "Hair_N"
inline constexpr int kEyesCount = 3;           // "Mat_Eyes_N"
inline constexpr int kGarmentCount = 12;       // "Clothes_Initial_N", "Clothes_Finish_N"
inline constexpr int kSalesmanGarment = 3005;  // his suit, which comes with its own body
inline constexpr int kRoomCount = 5;           // "Room_N"
inline constexpr int kBodyKinds = 1;           // "Female_Model_Old_N", "Female_Model_New_N"
inline constexpr int kHeadKinds = 1;           // "Female_Head_N"

}  // namespace atelier::content
