#pragma once
#include "program/command_line.h"

namespace atelier {

// Runs the game as the options say (window or headless) and returns the exit status.
int runGame(const RunOptions& options);

}  // namespace atelier
