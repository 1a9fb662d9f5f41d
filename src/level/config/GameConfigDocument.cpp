/*
 * Reads the level document into a GameConfig and records its faults on the JsonDocument instead of
 * stopping at the first. A first pass copies the keyed strings and the level records, checking
 * each value by itself. A second pass checks each stored level against the looks, colours and
 * puzzle texts, and its steps against the step table, so it must come after the maps are filled.
 * LoadGameConfig turns recorded faults into one DocumentError; a caller of ReadGameConfig has to
 * look at the document's issues itself.
 */
#include "level/config/GameConfigDocument.h"
#include "content/AccessoryCatalogue.h"

#include <array>
#include <limits>
#include <set>

#include "content/AccessoryCatalogue.h"
#include "level/StepTable.h"
#include "level/config/HtmlColor.h"
#include "level/config/StepStr.h"

namespace atelier {
namespace {

using json = nlohmann::json;
using Path = JsonDocument::Path;

// Serves one read: the level paths and default-step marks gathered in the first pass are what the
// second pass works from, and they are not cleared in between.
class GameConfigReader {
  public:
    explicit GameConfigReader(JsonDocument& document) : _doc(document) {}

    GameConfig read() {
        GameConfig config;
        // Without a parsed root there is nothing to walk, so the config goes back with empty maps.
        if (!_doc.parsed()) return config;
        const json& root = _doc.root();
        if (!root.is_object()) {
            _doc.fail({},
                      "the document must be an object with Characters, Colors, PuzzlePointTexts, Levels "
                      "and VipLevels, found " +
                          JsonDocument::KindOf(root));
            return config;
        }
        for (const auto& [key, value] : root.items()) {
            static const std::set<std::string> kMembers = {"Characters", "Colors", "PuzzlePointTexts",
                                                           "Levels", "VipLevels"};
            // An unknown member is recorded but does not end the read, so a misspelt "Levels" is
            // named here and then also reported as missing by readLevels.
            if (!kMembers.count(key))
                _doc.fail({key},
                          "unknown member; the document has Characters, Colors, PuzzlePointTexts, Levels "
                          "and VipLevels");
        }
        readStrings(root, "Characters", config.Characters,
                    [this](const Path& at, const std::string& look) { checkLook(at, look); });
        readStrings(root, "Colors", config.Colors,
                    [this](const Path& at, const std::string& colour) { checkColour(at, colour); });
        readStrings(root, "PuzzlePointTexts", config.PuzzlePointTexts,
                    [this](const Path& at, const std::string& text) {
                        if (text.empty()) _doc.fail(at, "the puzzle text is empty");
                    });
        readLevels(root, "Levels", config.Levels);
        readLevels(root, "VipLevels", config.VipLevels);
        // Runs only now because levels refer to the other maps by number. The map's order puts
        // Levels before VipLevels, each by rising number.
        for (const auto& [key, level] : _levelPaths) checkLevel(config, key.second, level);
        return config;
    }

  private:
    // An object member of the top level, keyed by whole numbers.
    const json* keyedObject(const json& root, const std::string& name) {
        auto it = root.find(name);
        if (it == root.end()) {
            _doc.fail({name}, "missing; expected an object keyed by whole numbers");
            return nullptr;
        }
        if (!it->is_object()) {
            _doc.fail({name},
                      "expected an object keyed by whole numbers, found " + JsonDocument::KindOf(*it));
            return nullptr;
        }
        // Points into the document's own tree, so it holds only while that tree is left unchanged.
        return &*it;
    }

    // Records the fault itself and returns none, so that callers can go on and check the value
    // under a bad key as well.
    std::optional<int> key(const Path& at, const std::string& text) {
        std::optional<int> number = ParsePlainInt(text);
        if (!number)
            _doc.fail(at,
                      "the key " + JsonDocument::Quoted(text) + " must be a whole number written plainly");
        return number;
    }

    template <class Check>
    void readStrings(const json& root, const std::string& name, std::map<int, std::string>& out,
                     Check check) {
        const json* object = keyedObject(root, name);
        if (!object) return;
        for (const auto& [text, value] : object->items()) {
            const Path at = {name, text};
            std::optional<int> number = key(at, text);
            if (!value.is_string()) {
                _doc.fail(at, "expected a string, found " + JsonDocument::KindOf(value));
                // Nothing is stored for this key, so a level that refers to it is reported too.
                continue;
            }
            const std::string text_ = value.template get<std::string>();
            check(at, text_);
            // Stored even when the check found a fault. A level using a badly written look then
            // gets no second message saying the look does not exist.
            if (number) out[*number] = text_;
        }
    }

    void checkLook(const Path& at, const std::string& look) {
        std::optional<std::vector<int>> numbers = ParseNumberList(look);
        bool ok = numbers && numbers->size() == 3;
        // Each number has to be at least 1: "1_2_3" passes, while "1_0_3" parses but is refused
        // here.
        if (ok)
            for (int n : *numbers) ok = ok && n >= 1;
        if (!ok)
            _doc.fail(at, "the look " + JsonDocument::Quoted(look) +
                              " must be three numbers from 1 up joined by \"_\" (skin_hair_eyes)");
    }

    void checkColour(const Path& at, const std::string& colour) {
        // A leading "#" gets a message of its own, since the digits after it may be right. The
        // empty test guards the access to the first character.
        if (!colour.empty() && colour[0] == '#') {
            _doc.fail(
                at, "write the colour " + JsonDocument::Quoted(colour) + " without \"#\"; the game adds it");
        } else if (!ParseHtmlColor("#" + colour)) {
            _doc.fail(at, JsonDocument::Quoted(colour) +
                              " is not a colour; expected hex digits RRGGBB or RRGGBBAA (or RGB, RGBA)");
        }
    }

    void readLevels(const json& root, const std::string& name, std::map<int, GameConfig::SingleLevel>& out) {
        const json* object = keyedObject(root, name);
        if (!object) return;
        if (object->empty()) {
            _doc.fail({name}, "needs at least one level, keyed \"1\"");
            return;
        }
        // Holds the keys that are whole numbers, including those whose record turns out to be
        // faulty, so that a bad record is not reported as a gap as well.
        std::set<int> keys;
        for (const auto& [text, value] : object->items()) {
            const Path at = {name, text};
            std::optional<int> number = key(at, text);
            if (number) keys.insert(*number);
            GameConfig::SingleLevel level;
            // readLevel stands first in the test so that the record's faults are found even when
            // its key is bad.
            if (!readLevel(at, value, level) || !number) continue;
            out[*number] = level;
            // Recorded only together with the stored level; checkLevel relies on this when it
            // fetches the level with at().
            _levelPaths[{name, *number}] = at;
        }
        // Counts all members, so the keys must be exactly 1 to that count. With "1", "2" and "4"
        // the count is 3, and 3 is reported as missing. Only the first gap is named.
        const int count = static_cast<int>(object->size());
        for (int expected = 1; expected <= count; ++expected) {
            if (!keys.count(expected)) {
                _doc.fail({name}, "level keys must run from 1 to " + std::to_string(count) +
                                      " without gaps; " + std::to_string(expected) + " is missing");
                break;
            }
        }
    }

    // Returns false when the record has a fault of form, and the level is then neither stored nor
    // checked in the second pass. It goes through all the members first, so one read shows each of
    // those faults.
    bool readLevel(const Path& at, const json& value, GameConfig::SingleLevel& level) {
        if (!value.is_object()) {
            _doc.fail(
                at,
                "expected a level record (an object with CharacterIndex, ClothIndex and StepStr), found " +
                    JsonDocument::KindOf(value));
            return false;
        }
        bool ok = true;
        for (const auto& [member, ignored] : value.items()) {
            if (member != "CharacterIndex" && member != "ClothIndex" && member != "StepStr") {
                _doc.fail(JsonDocument::Child(at, member),
                          "unknown member; a level has CharacterIndex, ClothIndex and StepStr");
                ok = false;
            }
        }
        // The call stands to the left of && on purpose: with ok first, an earlier fault would skip
        // the read and hide this member's own faults.
        ok = readInt(at, value, "CharacterIndex", level.CharacterIndex) && ok;
        ok = readInt(at, value, "ClothIndex", level.ClothIndex) && ok;
        if (auto it = value.find("StepStr"); it == value.end()) {
            // A missing StepStr is no fault: the level keeps kDefaultStepStr. The path is
            // remembered so that later messages can say where those steps came from.
            _defaultSteps.insert(at);
        } else {
            if (it->is_string()) {
                level.StepStr = it->get<std::string>();
            } else {
                _doc.fail(JsonDocument::Child(at, "StepStr"),
                          "expected a string, found " + JsonDocument::KindOf(*it));
                ok = false;
            }
        }
        return ok;
    }

    // Leaves out as it was on failure, and records whether the member was missing or was not a
    // whole number.
    bool readInt(const Path& at, const json& record, const std::string& member, int& out) {
        auto it = record.find(member);
        if (it == record.end()) {
            _doc.fail(JsonDocument::Child(at, member), "missing; expected a whole number");
            return false;
        }
        std::optional<int> number = JsonDocument::WholeNumber(*it);
        if (!number) {
            _doc.fail(JsonDocument::Child(at, member), JsonDocument::NotAWholeNumber(*it));
            return false;
        }
        out = *number;
        return true;
    }

    void checkLevel(const GameConfig& config, int number, const Path& at) {
        // The first part of the path is the name of the list, which tells which map holds the
        // level.
        const GameConfig::SingleLevel& level =
            at[0] == "Levels" ? config.Levels.at(number) : config.VipLevels.at(number);
        if (!config.Characters.count(level.CharacterIndex))
            _doc.fail(JsonDocument::Child(at, "CharacterIndex"),
                      "look " + std::to_string(level.CharacterIndex) + " is not among the Characters");
        // Only 0 is refused here. A negative number is a garment that is already finished, which
        // is a fault only for a cutting step.
        if (level.ClothIndex == 0)
            _doc.fail(JsonDocument::Child(at, "ClothIndex"),
                      "0 names no garment; garments are numbered from 1");

        const Path stepsAt = JsonDocument::Child(at, "StepStr");
        // Has to be set before the first failSteps call of each level, or the messages would carry
        // the note of the level checked before it.
        _stepsNote = _defaultSteps.count(at)
                         ? std::string(" (the default steps \"") + GameConfig::kDefaultStepStr +
                               "\" play, as the level has no StepStr)"
                         : std::string();
        StepStrParse parsed = ParseStepStr(level.StepStr);
        if (!parsed.ok()) {
            failSteps(stepsAt, parsed.error);
            // Steps that could not be parsed cannot be checked, so only the parse error is
            // reported for them.
            return;
        }
        // Whatever the parser lists as ignored is recorded as a fault of the document here, though
        // the steps themselves are still checked.
        for (const std::string& ignored : parsed.ignored) failSteps(stepsAt, ignored);
        // Relies on a parse without error giving at least one step and only codes that the step
        // table knows, as neither is tested again here or in the loop.
        const int firstRoom = StepTable::ByCode(parsed.steps.front().code)->room;
        for (std::size_t i = 0; i < parsed.steps.size(); ++i) {
            const LevelStep& step = parsed.steps[i];
            const StepRow& row = *StepTable::ByCode(step.code);
            // Steps are counted from 1 in messages: the second of the default steps reads "step 2
            // (Paint, code 2)".
            const std::string name = "step " + std::to_string(i + 1) + " (" +
                                     std::string(enumName(row.kind)) + ", code " + std::to_string(step.code) +
                                     ")";
            // Fur steps read their parameters as the model comes in, which happens before the
            // first step only. Skipping the rest avoids a second message about the room.
            if (row.parameters == StepParameters::AtPreStart && i > 0) {
                failSteps(stepsAt, name +
                                       " must be the level's first step: its fur is put on when the model "
                                       "comes in");
                continue;
            }
            // A list that starts with cutting (room 1) and goes on to the necklace (room 2) is
            // refused at the necklace. Its parameters are then not checked.
            if (row.room != firstRoom) {
                failSteps(stepsAt, name + " plays in room " + std::to_string(row.room) +
                                       ", but the level plays in room " + std::to_string(firstRoom) +
                                       " of its first step; a level stays in one room");
                continue;
            }
            checkParameters(config, level, step, row, name, stepsAt, JsonDocument::Child(at, "ClothIndex"));
        }
    }

    void checkParameters(const GameConfig& config, const GameConfig::SingleLevel& level,
                         const LevelStep& step, const StepRow& row, const std::string& name,
                         const Path& stepsAt, const Path& clothAt) {
        // targetsNeeded is a minimum, so extra targets pass. With 0 the test cannot fail, which
        // matters because targetsAre is null in those rows and must not be joined to a string.
        const bool enoughTargets = step.targets.size() >= static_cast<std::size_t>(row.targetsNeeded);
        if (!enoughTargets)
            failSteps(stepsAt, name + " needs " + row.targetsAre + " as its targets (code+targets+needs)");
        // A row without needsAre accepts a step with no needs, so the null text is never joined
        // below.
        const bool hasNeeds = !row.needsAre || !step.needs.empty();
        if (!hasNeeds)
            failSteps(stepsAt, name + " needs " + row.needsAre + " as its needs (code+targets+needs)");
        switch (row.documentCheck) {
            case StepDocumentCheck::UncutGarment:
                // Only a negative number is reported here, since checkLevel has already reported
                // 0.
                if (level.ClothIndex < 0)
                    failSteps(clothAt, name +
                                           " cuts the garment, so ClothIndex must be positive (the uncut "
                                           "garment); found " +
                                           std::to_string(level.ClothIndex));
                break;
            case StepDocumentCheck::ColoursInPalette:
                // When the needs are missing that has been reported above. Otherwise each unknown
                // colour gets its own message.
                if (hasNeeds)
                    for (int colour : step.needs)
                        if (!config.Colors.count(colour))
                            failSteps(stepsAt, name + " offers colour " + std::to_string(colour) +
                                                   ", which is not among the Colors");
                break;
            case StepDocumentCheck::PuzzleText:
                // enoughTargets guards the access to the first target: the puzzle row asks for at
                // least one.
                if (enoughTargets && !config.PuzzlePointTexts.count(step.targets[0]))
                    failSteps(stepsAt, name + " shows puzzle text " + std::to_string(step.targets[0]) +
                                           ", which is not among the PuzzlePointTexts");
                break;
            case StepDocumentCheck::None:
                break;
        }
        // Tested by kind and not by documentCheck, because the accessories come from the game's
        // own catalogue and not from the document.
        if (row.kind == PlayProcessStates::Makeup && hasNeeds)
            for (int number : step.needs)
                if (!content::findAccessory(number))
                    failSteps(stepsAt, name + " offers accessory " + std::to_string(number) +
                                           ", which is not among the game's accessories (Makeup_N)");
    }

    // A fault of a level's steps; `clothAt` faults name the garment instead.
    void failSteps(const Path& at, const std::string& message) { _doc.fail(at, message + _stepsNote); }

    // Borrowed, so the document must outlive the reader; faults are added to it as they are found.
    JsonDocument& _doc;
    // The ending for step messages of the level being checked; empty when the level names its own
    // steps.
    std::string _stepsNote;
    // Every level read, in document order of its list, with its path.
    std::map<std::pair<std::string, int>, Path> _levelPaths;
    // The levels that play the default steps for want of their own.
    std::set<Path> _defaultSteps;
};

}  // namespace

// Returns whatever could be read even when faults were recorded, so the result is complete only if
// the document has no issues.
GameConfig ReadGameConfig(JsonDocument& document) {
    return GameConfigReader(document).read();
}

GameConfig LoadGameConfig(const std::filesystem::path& dataFolder) {
    JsonDocument document = JsonDocument::FromFile(kGameConfigFile, dataFolder / kGameConfigFile);
    GameConfig config = ReadGameConfig(document);
    // Must come before the return: a config read from a faulty document may lack levels or hold
    // values that failed their checks.
    ThrowIfAny(document.issues());
    return config;
}

}  // namespace atelier
