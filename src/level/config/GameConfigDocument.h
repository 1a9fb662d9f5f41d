#pragma once
#include <filesystem>

#include "level/config/GameConfig.h"
#include "level/config/JsonDocument.h"

namespace atelier {

inline constexpr const char* kGameConfigFile = "GameConfig.json";

// Reads the level document and checks everything the game relies on: the five maps with the right
// types, level keys 1..N without gaps, looks of three numbers, colours, and every level's step list by
// its grammar and rules (gluing and shaving only first, one room per level, a cut needs the garment
// unfinished, parameters the steps read, references into Characters, Colors and PuzzlePointTexts).
// Faults are added to the document; the result holds what could be read.
GameConfig ReadGameConfig(JsonDocument& document);

// Reads GameConfig.json of the data folder; any fault throws DocumentError with all of them.
GameConfig LoadGameConfig(const std::filesystem::path& dataFolder);

}  // namespace atelier
