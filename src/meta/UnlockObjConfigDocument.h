#pragma once
#include <filesystem>
#include <vector>

#include "level/config/JsonDocument.h"
#include "meta/UnlockObjConfig.h"

namespace atelier {

inline constexpr const char* kUnlockObjConfigWithProgressBarFile = "UnlockObjConfigWithProgressBar.json";
inline constexpr const char* kUnlockObjConfigWithModelsTakeFile = "UnlockObjConfigWithModelsTake.json";
inline constexpr const char* kUnlockObjConfigWith1Of3File = "UnlockObjConfigWith1Of3.json";

// Reads the three object queues and checks what the unlock flow relies on: one member
// "m_SingleUnlockObjs" (absent means an empty queue) keyed by positions 1..N without gaps, records with
// the members of their kind, ids the store can file (category 4 to 8, a tool 1-9 with its variant),
// placements of three numbers (a tool's model needs one; scales above 0), and every object earnable
// once: in one queue, at one position, and not among what a new player already has. Faults are added to
// the document they are found in (a repeat to the later one); the result holds what could be read.
UnlockObjDocuments ReadUnlockObjDocuments(JsonDocument& progressBar, JsonDocument& modelsTake,
                                          JsonDocument& oneOf3);

// The three documents of a data folder; their faults are appended to `issues`, document by document.
UnlockObjDocuments LoadUnlockObjDocuments(const std::filesystem::path& dataFolder,
                                          std::vector<DocumentIssue>& issues);

}  // namespace atelier
