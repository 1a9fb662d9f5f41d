#pragma once
#include <filesystem>

#include "level/config/GameConfig.h"
#include "meta/FurnitureConfig.h"
#include "meta/UnlockObjConfig.h"

namespace atelier {

// The JSON documents of a data folder, read and checked before the first scene.
struct GameDocuments {
    GameConfig gameConfig;  // GameConfig.json
    // UnlockObjConfigWithProgressBar.json, UnlockObjConfigWithModelsTake.json, UnlockObjConfigWith1Of3.json
    UnlockObjDocuments unlockObjs;
    FurnitureConfig furniture;  // FurnitureConfig.json
};

// Reads every document of the folder; the faults of all of them throw as one DocumentError.
GameDocuments LoadGameDocuments(const std::filesystem::path& dataFolder);

// The shipped data/ folder of this build.
std::filesystem::path ShippedDataFolder();

}  // namespace atelier
