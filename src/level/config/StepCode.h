#pragma once

namespace atelier {

// The step codes of the level document's step lists ("StepStr"): the number before a step's first "+".
namespace StepCode {
inline constexpr int Cut = 1;
inline constexpr int Paint = 2;
inline constexpr int Brush = 3;
inline constexpr int Makeup = 4;
inline constexpr int Erase = 5;
inline constexpr int MakeNecklace = 6;
inline constexpr int Puzzle = 7;
inline constexpr int DyeNails = 8;
inline constexpr int Sticky = 9;
inline constexpr int Shave = 10;
inline constexpr int Iron = 11;
// The codes a level may use.
inline constexpr int First = Cut;
inline constexpr int Last = Iron;
}  // namespace StepCode

}  // namespace atelier
