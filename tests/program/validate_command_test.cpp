/*
 * Checks that faulty game data is found and reported with document, line and path before a game
 * starts. BrokenCopy makes a throwaway copy of the shipped data with one bad line. The tests pass
 * that folder to runValidate in this process, to the built program through runBinary, or to
 * Game::FromDataFolder, which throws. The line numbers in the expected messages are those of the
 * copy, so a replacement has to stay on a single line.
 */
#include "program/validate_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "level/config/DocumentError.h"
#include "platform/engine/engine.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped data with one line of GameConfig.json replaced.
struct BrokenCopy {
    // Line numbers count from 1. A number that matches no line leaves the content as shipped.
    BrokenCopy(int lineNumber, const std::string& replacement) {
        dir = fs::temp_directory_path() /
              ("atelier-validate-" + std::to_string(::getpid()) + "-" + std::to_string(lineNumber));
        // Needed before the copy, because fs::copy reports an error for a file that already
        // exists.
        fs::remove_all(dir);
        fs::copy(ShippedDataFolder(), dir, fs::copy_options::recursive);
        std::ifstream in(dir / "GameConfig.json");
        std::ostringstream out;
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            if (n == lineNumber) original = line;
            // Each line is written back, replaced or not, so the lines after the broken one keep
            // their numbers.
            out << (n == lineNumber ? replacement : line) << "\n";
        }
        // The new text is complete in memory by now, so the file can be closed and rewritten under
        // the same name.
        in.close();
        // The temporary stream is flushed and closed at the end of this statement, so the folder
        // is ready when the constructor returns.
        std::ofstream(dir / "GameConfig.json") << out.str();
    }
    // Cleans up on a failed ASSERT too, as that returns from the test and ends the object's life.
    ~BrokenCopy() { fs::remove_all(dir); }
    fs::path dir;
    std::string original;
};

// The line of the first regular level in the shipped layout.
int firstLevelLine() {
    std::ifstream in(ShippedDataFolder() / "GameConfig.json");
    int n = 0;
    // The key "1" also occurs earlier in the document, as under Characters, so a match counts only
    // once "Levels" has been seen.
    bool inLevels = false;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.find("\"Levels\"") != std::string::npos) inLevels = true;
        // The opening quote is part of the search, so "11": does not match.
        if (inLevels && line.find("\"1\":") != std::string::npos) return n;
    }
    // No such line; the caller has to check for this before using the number.
    return -1;
}

// Runs the program, drops its stdout and returns the exit code, or -1 if the shell did not exit
// normally. When errors is given, its old content is replaced by the program's stderr, so one
// string can serve several calls.
int runBinary(const std::string& args, std::string* errors = nullptr) {
    // A file carries stderr because std::system hands back a status and no text.
    const fs::path errFile =
        fs::temp_directory_path() / ("atelier-validate-err-" + std::to_string(::getpid()));
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(ATELIER_BINARY) + " " + args + " >/dev/null 2>" +
                                errFile.string();
    const int status = std::system(command.c_str());
    if (errors) {
        std::ifstream in(errFile);
        std::ostringstream text;
        text << in.rdbuf();
        *errors = text.str();
    }
    // Only after the text has been read above.
    fs::remove(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ValidateCommand, TheCommandLineAsksForItAndForADataFolder) {
    const std::string dir = ShippedDataFolder().string();
    const char* validate[] = {"atelier", "validate", "--data", dir.c_str()};
    const ParsedCommandLine parsed = parseCommandLine(4, validate);
    EXPECT_FALSE(parsed.exitCode);
    EXPECT_TRUE(parsed.options.validate);
    // Compares the folder after resolving, while the check on dataFolder below looks at the text
    // as it was typed.
    EXPECT_EQ(resolveDataFolder(parsed.options), ShippedDataFolder());

    const char* run[] = {"atelier", "--headless", "--data", dir.c_str()};
    EXPECT_FALSE(parseCommandLine(4, run).options.validate);
    EXPECT_EQ(parseCommandLine(4, run).options.dataFolder, dir);
    const char* plain[] = {"atelier", "--headless"};
    EXPECT_EQ(resolveDataFolder(parseCommandLine(2, plain).options), ShippedDataFolder())
        << "the shipped data/";
    // A missing folder is refused while parsing, before any document is read.
    const char* missing[] = {"atelier", "validate", "--data", "/nonexistent-folder"};
    EXPECT_EQ(parseCommandLine(4, missing).exitCode, 1);
}

TEST(ValidateCommand, TheShippedDataIsSound) {
    std::string out, errors;
    EXPECT_EQ(runValidate(ShippedDataFolder(), out, errors), 0) << errors;
    // Faults go to errors and the summary to out, so sound data must leave errors empty.
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_NE(out.find("are sound"), std::string::npos);
}

TEST(ValidateCommand, ABrokenLevelNamesTheDocumentTheLineAndThePath) {
    const int line = firstLevelLine();
    ASSERT_GT(line, 0);
    // The line is valid JSON with its comma, so the fault lies in the steps alone. Commas part
    // them into 1, 2+1+1_2 and 12, and the third is above the highest code, 11.
    BrokenCopy copy(line, R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": "1,2+1+1_2,12" },)");
    std::string out, errors;
    EXPECT_EQ(runValidate(copy.dir, out, errors), 1);
    // The whole text is compared, including the closing count, so any change of wording has to be
    // made here too.
    EXPECT_EQ(errors, "GameConfig.json:" + std::to_string(line) +
                          ": Levels/1/StepStr: step 3 has code 12, expected 1-11\n1 fault in " +
                          copy.dir.string() + "\n");

    // The program says the same, and a run on that folder refuses to start.
    std::string programErrors;
    EXPECT_EQ(runBinary("validate --data " + copy.dir.string(), &programErrors), 1);
    EXPECT_NE(programErrors.find("GameConfig.json:" + std::to_string(line) + ": Levels/1/StepStr"),
              std::string::npos)
        << programErrors;
    // With :memory: the run needs no save file, so the data is what stops it.
    EXPECT_EQ(runBinary("--headless --seconds 1 --save :memory: --data " + copy.dir.string(), &programErrors),
              1);
    EXPECT_NE(programErrors.find("GameConfig.json:" + std::to_string(line) + ": Levels/1/StepStr"),
              std::string::npos)
        << programErrors;
    EXPECT_EQ(runBinary("validate"), 0) << "the shipped data by default";
    EXPECT_EQ(runBinary("validate --data /nonexistent-folder"), 1);
}

TEST(ValidateCommand, EveryDocumentIsCheckedAndEveryFaultListed) {
    BrokenCopy copy(3, R"(    "1": "1_1",)");
    std::ofstream(copy.dir / "GameSettings.json")
        << "{\n  \"m_GameMainSettings\": { \"IdleBasePos\": 1 }\n}\n";
    std::string out, errors;
    EXPECT_EQ(runValidate(copy.dir, out, errors), 1);
    EXPECT_NE(errors.find("GameSettings.json:2: m_GameMainSettings/IdleBasePos: unknown setting"),
              std::string::npos)
        << errors;
    // Both faults come from a single call, so the check must go on after the first bad document.
    EXPECT_NE(errors.find("GameConfig.json:3: Characters/1: the look \"1_1\""), std::string::npos) << errors;
}

TEST(Game, ABadDocumentStopsTheGameBeforeAnythingStarts) {
    BrokenCopy copy(firstLevelLine(),
                    R"(    "1": { "CharacterIndex": 1, "ClothIndex": -1, "StepStr": "1" },)");
    Engine engine(1);
    // The same engine is used again below, which shows that a refused start leaves it usable.
    EXPECT_THROW(Game::FromDataFolder(engine, copy.dir), DocumentError);
    const std::unique_ptr<Game> shipped = Game::FromDataFolder(engine, ShippedDataFolder());
    // These numbers are pinned to the shipped data: adding a level or moving a layer means
    // changing them here.
    EXPECT_EQ(shipped->documents().gameConfig.Levels.size(), 32u);
    EXPECT_EQ(shipped->settings().m_LayerAndTagSettings.layerIndexSettings.HandleObj, 11);
}

}  // namespace
}  // namespace atelier
