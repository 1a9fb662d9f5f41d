#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/clip_library.h"

namespace atelier {

// Every clip the game plays, by its name: "_AudNor" clips play once, "_AudBb" clips loop, "_AudFre" is the
// coin shower. All are synthesized; a clip is built the first time it plays and then shared by every run in
// the process. Each also has a silent copy of the same length, for devices that only keep time.
const std::vector<std::string_view>& gameSoundNames();

// Registers the builders of every game sound.
void registerGameSounds(ClipLibrary& library);

}  // namespace atelier
