/*
 * Reads the data folder's JSON documents into one struct, gathering what is wrong with them in a
 * shared issue list that is judged once at the end.
 */
#include "app/GameDocuments.h"

#include "content/GameContent.h"
#include "level/config/GameConfigDocument.h"
#include "meta/FurnitureConfigDocument.h"
#include "meta/UnlockObjConfigDocument.h"

namespace atelier {

GameDocuments LoadGameDocuments(const std::filesystem::path& dataFolder) {
    GameDocuments documents;
    std::vector<DocumentIssue> issues;
    JsonDocument gameConfig = JsonDocument::FromFile(kGameConfigFile, dataFolder / kGameConfigFile);
    documents.gameConfig = ReadGameConfig(gameConfig);
    // The game config collects its issues in its own document, so they are moved over; the other
    // loaders append to the list directly.
    for (DocumentIssue& issue : gameConfig.issues()) issues.push_back(std::move(issue));
    documents.unlockObjs = LoadUnlockObjDocuments(dataFolder, issues);
    // Every item must be a piece the game builds.
    documents.furniture = LoadFurnitureConfig(dataFolder, issues, [](std::string_view name) {
        return GameContent()->contains(AssetKind::Template, name);
    });
    // Checked last, so one faulty document does not hide the faults of the next.
    ThrowIfAny(std::move(issues));
    return documents;
}

std::filesystem::path ShippedDataFolder() {
    return ATELIER_DATA_DIR;
}

}  // namespace atelier
