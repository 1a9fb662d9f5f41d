/*
 * Parses the command line, then runs the preview command or the game and returns its result as the
 * process exit code.
 */
#include <cstdio>
#include <exception>

#include <spdlog/spdlog.h>

#include "platform/core/sanitizer_defaults.h"
#include "program/command_line.h"
#include "program/game_session.h"
#include "program/preview_command.h"

int main(int argc, char** argv) {
    atelier::ParsedCommandLine parsed = atelier::parseCommandLine(argc, argv);
    // A set exit code ends the run here even without an error: 0 prints the message to stdout,
    // others to stderr.
    if (parsed.exitCode) {
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    try {
        if (parsed.options.preview) return atelier::runPreviewCommand(*parsed.options.preview);
        return atelier::runGame(parsed.options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atelier: error: %s\n", error.what());
        return 1;
    }
}
