#pragma once
#include <map>
#include <string>

namespace atelier {

// The level document "GameConfig" as the game keeps it after reading. Every map is keyed by the
// document's decimal member names.
struct GameConfig {
    // A level's steps when its record names none.
    static constexpr const char* kDefaultStepStr = "1+1_2_3,2+1_2_3,3+1_2_3";

    struct SingleLevel {
        int CharacterIndex = 0;  // key into Characters: the model's look
        int ClothIndex = 0;      // garment number; negative when the level starts with it already finished
        std::string StepStr = kDefaultStepStr;  // the ordered steps, see StepStr.h

        bool operator==(const SingleLevel&) const = default;
    };

    std::map<int, std::string> Characters;        // look: "skin_hair_eyes"
    std::map<int, std::string> Colors;            // hex RGB or RGBA digits, without "#"
    std::map<int, std::string> PuzzlePointTexts;  // title of a puzzle step, by its first target
    std::map<int, SingleLevel> Levels;            // keys 1..N
    std::map<int, SingleLevel> VipLevels;         // keys 1..M
};

}  // namespace atelier
