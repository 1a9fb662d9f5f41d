#pragma once
#include <filesystem>
#include <string>

#include "program/command_line.h"

namespace atelier {

// The documents folder a run uses: --data, or the shipped data/ of this build.
std::filesystem::path resolveDataFolder(const RunOptions& options);

// `atelier validate [--data DIR]`: checks the settings asset and every document of the data folder
// without starting the game. Writes one line per fault to `errors` (or an all-clear line to `out`) and
// returns the exit status: 0 when everything is sound, 1 otherwise.
int runValidate(const std::filesystem::path& dataFolder, std::string& out, std::string& errors);

// The same, printing to standard output and standard error.
int runValidateCommand(const RunOptions& options);

}  // namespace atelier
