#pragma once
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "level/config/JsonDocument.h"
#include "meta/FurnitureConfig.h"

namespace atelier {

inline constexpr const char* kFurnitureConfigFile = "FurnitureConfig.json";

// Whether the game can build an object template of that name.
using KnownTemplate = std::function<bool(std::string_view name)>;

// Reads the furniture document and checks what the shop room relies on: only the three location members
// (each absent means a location with nothing to buy), each keyed by level ids 1..N without gaps, records
// with m_ResName (a template the game builds), m_Location (a slot 0 to 3) and m_Price (a whole number;
// negative means only through a reward ad). Faults are added to the document; the result holds what could
// be read. Without `known` the names are not looked up.
FurnitureConfig ReadFurnitureConfig(JsonDocument& document, const KnownTemplate& known = {});

// The document of a data folder; its faults are appended to `issues`.
FurnitureConfig LoadFurnitureConfig(const std::filesystem::path& dataFolder,
                                    std::vector<DocumentIssue>& issues, const KnownTemplate& known = {});

}  // namespace atelier
