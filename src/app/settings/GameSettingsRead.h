#pragma once
#include <filesystem>

#include "app/settings/GameSettingsInstaller.h"
#include "level/config/JsonDocument.h"

namespace atelier {

inline constexpr const char* kGameSettingsFile = "GameSettings.json";

// Reads the settings asset over `settings`: every member present replaces that field, every field the
// asset leaves out keeps its value. The asset mirrors GameSettingsInstaller: records are objects
// named like the fields, vectors [x, y, z], rotations [x, y, z, w], curves lists of keys
// {"time", "value", "inTangent", "outTangent"}. Unknown members, wrong types and layer numbers the game
// cannot use are faults of the document.
void ReadGameSettings(JsonDocument& document, GameSettingsInstaller& settings);

// The built-in defaults overridden by GameSettings.json of the data folder; any fault throws
// DocumentError with all of them.
GameSettingsInstaller LoadGameSettings(const std::filesystem::path& dataFolder);

}  // namespace atelier
