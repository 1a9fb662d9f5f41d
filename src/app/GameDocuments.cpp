#include "app/GameDocuments.h"

#include "level/config/GameConfigDocument.h"
#include "meta/UnlockObjConfigDocument.h"

namespace atelier {

GameDocuments LoadGameDocuments(const std::filesystem::path& dataFolder) {
    GameDocuments documents;
    std::vector<DocumentIssue> issues;
    JsonDocument gameConfig = JsonDocument::FromFile(kGameConfigFile, dataFolder / kGameConfigFile);
    documents.gameConfig = ReadGameConfig(gameConfig);
    for (DocumentIssue& issue : gameConfig.issues()) issues.push_back(std::move(issue));
    documents.unlockObjs = LoadUnlockObjDocuments(dataFolder, issues);
    ThrowIfAny(std::move(issues));
    return documents;
}

std::filesystem::path ShippedDataFolder() {
    return ATELIER_DATA_DIR;
}

}  // namespace atelier
