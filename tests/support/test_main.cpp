// The tests' entry point: every test draws offscreen, with no sound device, whatever the shell says.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/sanitizer_defaults.h"

int main(int argc, char** argv) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One render thread in Mesa's software renderer keeps frames repeatable and lets the leak checker
    // walk the process cleanly at exit.
    ::setenv("LP_NUM_THREADS", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
