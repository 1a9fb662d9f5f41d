/*
 * Checks how the game's configuration document is read: a sound one gives its records, and a
 * faulty one gives messages that name line, path and reason. The tests start from a small sound
 * document, replace chosen lines, run the reader and compare the joined messages as whole texts.
 * An expected text therefore also proves that no other fault was reported. The last tests cover
 * the default steps of a level without StepStr and a document that cannot be read at all.
 */
#include "level/config/GameConfigDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace atelier {
namespace {

// A small sound document, one member per line so that the lines of the messages are easy to follow.
const std::vector<std::string> kBase = {
    R"({)",                                                                           // 1
    R"(  "Characters": { "1": "1_2_3", "2": "2_5_1" },)",                             // 2
    R"(  "Colors": { "1": "FF0000", "2": "00FF00AA", "3": "00f" },)",                 // 3
    R"(  "PuzzlePointTexts": { "1": "拼出发卡" },)",                                  // 4
    R"(  "Levels": {)",                                                               // 5
    R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": "1,2+1+1_2" },)",  // 6
    R"(    "2": { "CharacterIndex": 2, "ClothIndex": -2, "StepStr": "7+1" },)",       // 7
    R"(    "3": { "CharacterIndex": 1, "ClothIndex": 3, "StepStr": "1,3+1+2_5" })",   // 8
    R"(  },)",                                                                        // 9
    R"(  "VipLevels": {)",                                                            // 10
    R"(    "1": { "CharacterIndex": 2, "ClothIndex": -4, "StepStr": "9+1_1" })",      // 11
    R"(  })",                                                                         // 12
    R"(})",                                                                           // 13
};

std::string document(const std::map<int, std::string>& replacedLines = {}) {
    std::string text;
    for (std::size_t i = 0; i < kBase.size(); ++i) {
        auto it = replacedLines.find(static_cast<int>(i + 1));
        text += (it == replacedLines.end() ? kBase[i] : it->second) + "\n";
    }
    return text;
}

// Reads the text for its faults alone and drops the configuration. The messages are joined by line
// breaks without one at the end, so a sound document gives an empty string.
std::string faults(const std::string& text) {
    // The name passed here is the one that opens the messages, as in "GameConfig.json:6".
    JsonDocument doc(kGameConfigFile, text);
    ReadGameConfig(doc);
    std::string out;
    for (const DocumentIssue& issue : doc.issues()) out += (out.empty() ? "" : "\n") + issue.text();
    return out;
}

// Builds one line of the Levels object. Key "3" gets no comma because that record is the last one
// in the object; a comma there would be a syntax error. The VIP record is the last of its own
// object too, so its replacements are written out by hand.
std::string level(const std::string& key, const std::string& body) {
    return "    \"" + key + "\": { " + body + " }" + (key == "3" ? "" : ",");
}

TEST(GameConfigDocument, ReadsASoundDocument) {
    JsonDocument doc(kGameConfigFile, document());
    const GameConfig config = ReadGameConfig(doc);
    // On failure the document is read a second time to print its faults, as failed() alone does
    // not tell what is wrong.
    ASSERT_FALSE(doc.failed()) << faults(document());
    EXPECT_EQ(config.Characters.at(2), "2_5_1");
    EXPECT_EQ(config.Colors.at(3), "00f");
    EXPECT_EQ(config.PuzzlePointTexts.at(1), "拼出发卡");
    ASSERT_EQ(config.Levels.size(), 3u);
    // The members are CharacterIndex, ClothIndex and StepStr in this order; the negative garment
    // number is kept as written.
    EXPECT_EQ(config.Levels.at(2), (GameConfig::SingleLevel{2, -2, "7+1"}));
    EXPECT_EQ(config.Levels.at(3).StepStr, "1,3+1+2_5");
    EXPECT_EQ(config.VipLevels.at(1).StepStr, "9+1_1");
}

// Where one fault causes others, the expected text lists them too, in the order of their lines. A
// colour of the wrong type, for example, is no longer among the Colors, so the level offering it
// is reported as well. A colour or look that is a string but badly written still counts as present
// and gives a single message. A member that isn't there is reported at the line where its object
// opens.
TEST(GameConfigDocument, NamesTheDocumentLineAndPathOfEveryFault) {
    // Pairs the replaced lines with the full text of the faults they must give.
    struct Case {
        std::map<int, std::string> lines;
        std::string expected;
    };
    // The common start of a record for level 1. Its garment is positive, so step 1 may cut it and
    // the case shows nothing but the fault of the StepStr added behind it.
    const std::string cut = R"("CharacterIndex": 1, "ClothIndex": 1, "StepStr": )";
    const Case cases[] = {
        {{{6, level("1", cut + R"("1,2,12")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 3 has code 12, expected 1-11"},
        {{{6, level("1", cut + R"("1,9+1_1")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 2 (Sticky, code 9) must be the level's first step: its "
         "fur "
         "is put on when the model comes in"},
        {{{6, level("1", cut + R"("1,6+1+1")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 2 (MakeNecklace, code 6) plays in room 2, but the level "
         "plays in room 1 of its first step; a level stays in one room"},
        {{{6, level("1", R"("CharacterIndex": 1, "ClothIndex": -1, "StepStr": "1,2+1+1_2")")}},
         "GameConfig.json:6: Levels/1/ClothIndex: step 1 (Cut, code 1) cuts the garment, so ClothIndex must "
         "be "
         "positive (the uncut garment); found -1"},
        {{{6, level("1", cut + R"("2+1+1_7")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 1 (Paint, code 2) offers colour 7, which is not among "
         "the "
         "Colors"},
        {{{6, level("1", cut + R"("1,2+1")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 2 (Paint, code 2) needs the colours it offers as its "
         "needs "
         "(code+targets+needs)"},
        {{{6, level("1", cut + R"("1,2+1+1,4")")}},
         "GameConfig.json:6: Levels/1/StepStr: step 3 (Makeup, code 4) needs the accessories it offers as "
         "its "
         "needs (code+targets+needs)"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": "7+5")")}},
         "GameConfig.json:7: Levels/2/StepStr: step 1 (Puzzle, code 7) shows puzzle text 5, which is not "
         "among "
         "the PuzzlePointTexts"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": "6++1")")}},
         "GameConfig.json:7: Levels/2/StepStr: step 1 \"6++1\": its targets must be whole numbers joined by "
         "\"_\", "
         "found \"\""},
        {{{11, R"(    "1": { "CharacterIndex": 2, "ClothIndex": -4, "StepStr": "10+3" })"}},
         "GameConfig.json:11: VipLevels/1/StepStr: step 1 (Shave, code 10) needs the fur place and 1 for "
         "straight fur (any other number: curly) as its targets (code+targets+needs)"},
        {{{7, level("2", R"("CharacterIndex": 9, "ClothIndex": -2, "StepStr": "7+1")")}},
         "GameConfig.json:7: Levels/2/CharacterIndex: look 9 is not among the Characters"},
        {{{7, level("2", R"("CharacterIndex": 2, "StepStr": "7+1")")}},
         "GameConfig.json:7: Levels/2/ClothIndex: missing; expected a whole number"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": "2", "StepStr": "7+1")")}},
         "GameConfig.json:7: Levels/2/ClothIndex: expected a whole number, found a string"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": 2.5, "StepStr": "7+1")")}},
         "GameConfig.json:7: Levels/2/ClothIndex: expected a whole number, found a decimal number"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": 0, "StepStr": "7+1")")}},
         "GameConfig.json:7: Levels/2/ClothIndex: 0 names no garment; garments are numbered from 1"},
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": 7)")}},
         "GameConfig.json:7: Levels/2/StepStr: expected a string, found an integer"},
        // A misspelt StepStr would otherwise quietly play the default steps.
        {{{7, level("2", R"("CharacterIndex": 2, "ClothIndex": -2, "Stepstr": "7+1")")}},
         "GameConfig.json:7: Levels/2/Stepstr: unknown member; a level has CharacterIndex, ClothIndex and "
         "StepStr"},
        {{{7, level("4", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": "7+1")")}},
         "GameConfig.json:5: Levels: level keys must run from 1 to 3 without gaps; 2 is missing"},
        {{{7, level("02", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": "7+1")")}},
         "GameConfig.json:5: Levels: level keys must run from 1 to 3 without gaps; 2 is missing\n"
         "GameConfig.json:7: Levels/02: the key \"02\" must be a whole number written plainly"},
        {{{7, level("1", R"("CharacterIndex": 2, "ClothIndex": -2, "StepStr": "7+1")")}},
         "GameConfig.json:5: Levels: level keys must run from 1 to 2 without gaps; 2 is missing\n"
         "GameConfig.json:7: Levels/1: appears twice in its object; keep one"},
        {{{11, ""}}, "GameConfig.json:10: VipLevels: needs at least one level, keyed \"1\""},
        {{{2, R"(  "Characters": { "1": "1_2", "2": "2_5_1" },)"}},
         "GameConfig.json:2: Characters/1: the look \"1_2\" must be three numbers from 1 up joined by \"_\" "
         "(skin_hair_eyes)"},
        {{{2, R"(  "Characters": { "1": "1_2_3", "x": "2_5_1" },)"}},
         "GameConfig.json:2: Characters/x: the key \"x\" must be a whole number written plainly\n"
         "GameConfig.json:7: Levels/2/CharacterIndex: look 2 is not among the Characters\n"
         "GameConfig.json:11: VipLevels/1/CharacterIndex: look 2 is not among the Characters"},
        {{{3, R"(  "Colors": { "1": "#FF0000", "2": "00FF00AA", "3": "00f" },)"}},
         "GameConfig.json:3: Colors/1: write the colour \"#FF0000\" without \"#\"; the game adds it"},
        {{{3, R"(  "Colors": { "1": "FF0000", "2": "00FG00", "3": "00f" },)"}},
         "GameConfig.json:3: Colors/2: \"00FG00\" is not a colour; expected hex digits RRGGBB or RRGGBBAA "
         "(or "
         "RGB, RGBA)"},
        {{{3, R"(  "Colors": { "1": "FF0000", "2": 65280, "3": "00f" },)"}},
         "GameConfig.json:3: Colors/2: expected a string, found an integer\n"
         "GameConfig.json:6: Levels/1/StepStr: step 2 (Paint, code 2) offers colour 2, which is not among "
         "the "
         "Colors"},
        {{{4, R"(  "PuzzlePointTexts": [ "拼出发卡" ],)"}},
         "GameConfig.json:4: PuzzlePointTexts: expected an object keyed by whole numbers, found an array\n"
         "GameConfig.json:7: Levels/2/StepStr: step 1 (Puzzle, code 7) shows puzzle text 1, which is not "
         "among "
         "the PuzzlePointTexts"},
        {{{4, R"(  "PuzzleTexts": { "1": "拼出发卡" },)"}},
         "GameConfig.json:1: PuzzlePointTexts: missing; expected an object keyed by whole numbers\n"
         "GameConfig.json:4: PuzzleTexts: unknown member; the document has Characters, Colors, "
         "PuzzlePointTexts, "
         "Levels and VipLevels\n"
         "GameConfig.json:7: Levels/2/StepStr: step 1 (Puzzle, code 7) shows puzzle text 1, which is not "
         "among "
         "the PuzzlePointTexts"},
        {{{6, R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": "1,2+1+1_2+5" },)"}},
         "GameConfig.json:6: Levels/1/StepStr: step 2 \"2+1+1_2+5\" has more than a code, targets and needs; "
         "the part after its third \"+\" is not read, \"5\""},
        {{{7, R"(    "2": { "CharacterIndex": 2, "ClothIndex": 3000000000, "StepStr": "7+1" },)"}},
         "GameConfig.json:7: Levels/2/ClothIndex: the whole number 3000000000 is too large; whole numbers "
         "here "
         "run from -2147483648 to 2147483647"},
        {{{6, R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": "1,4+1+3_77777" },)"}},
         "GameConfig.json:6: Levels/1/StepStr: step 2 (Makeup, code 4) offers accessory 77777, which is not "
         "among the game's accessories (Makeup_N)"},
        {{{7, R"(    "2": { "CharacterIndex": 2, "ClothIndex": 1e400, "StepStr": "7+1" },)"}},
         "GameConfig.json:7: the number 1e400 is too large to be read"},
        {{{6, R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": "1" )"}},
         "GameConfig.json:7: syntax error while parsing object - unexpected string literal; expected '}'"},
    };
    // The changed document is printed on failure, so the faulty line can be seen beside the
    // message.
    for (const Case& c : cases) EXPECT_EQ(faults(document(c.lines)), c.expected) << document(c.lines);
    // A huge faulty step list gives a message of a few lines, not a copy of the list.
    std::string huge = "1";
    while (huge.size() < 2'000'000) huge += ",1+1_2_3x";
    // The loop adds nine characters at a time, so the list holds more than 222,000 steps, each
    // spoilt by its "3x".
    const std::string hugeFaults = faults(document(
        {{6, R"(    "1": { "CharacterIndex": 1, "ClothIndex": 1, "StepStr": ")" + huge + R"(" },)"}}));
    // The bound covers the number of messages as well as the text quoted in them, and the failure
    // output is cut to 600 characters for the same reason.
    EXPECT_LT(hugeFaults.size(), 600u) << hugeFaults.substr(0, 600);
    // However much is shortened, the path must remain, since it tells where to look.
    EXPECT_NE(hugeFaults.find("Levels/1/StepStr"), std::string::npos) << hugeFaults.substr(0, 600);
    // With the wrong kind of root there is one message, and the five members are not reported as
    // missing one by one.
    EXPECT_EQ(
        faults("[]"),
        "GameConfig.json:1: the document must be an object with Characters, Colors, PuzzlePointTexts, Levels "
        "and VipLevels, found an array");
}

TEST(GameConfigDocument, ARecordWithoutStepsPlaysTheDefaultOnesAndSaysSoWhenTheyDoNotFit) {
    const std::string text = document({{8, R"(    "3": { "CharacterIndex": 1, "ClothIndex": 3 })"}});
    JsonDocument doc(kGameConfigFile, text);
    // The reader writes the default steps into the record itself, so code that uses the
    // configuration needs no rule for an absent StepStr. They are filled in even though they are
    // then checked and found not to fit.
    EXPECT_EQ(ReadGameConfig(doc).Levels.at(3).StepStr, "1+1_2_3,2+1_2_3,3+1_2_3");
    // The default steps give painting and printing nothing to offer.
    EXPECT_EQ(
        faults(text),
        "GameConfig.json:8: Levels/3/StepStr: step 2 (Paint, code 2) needs the colours it offers as its "
        "needs "
        "(code+targets+needs) (the default steps \"1+1_2_3,2+1_2_3,3+1_2_3\" play, as the level has no "
        "StepStr)\n"
        "GameConfig.json:8: Levels/3/StepStr: step 3 (Brush, code 3) needs the brush patterns it offers as "
        "its "
        "needs (code+targets+needs) (the default steps \"1+1_2_3,2+1_2_3,3+1_2_3\" play, as the level has no "
        "StepStr)");
}

TEST(GameConfigDocument, LoadingRefusesABadDocumentWithAllItsFaults) {
    EXPECT_THROW(
        {
            try {
                // The argument is a folder; the expected message shows that the loader adds the
                // file's name to it.
                LoadGameConfig("/nonexistent-folder");
            } catch (const DocumentError& error) {
                // what() returns a C string, so it is turned into a std::string to compare the
                // text and not two pointers.
                EXPECT_EQ(std::string(error.what()),
                          "GameConfig.json: cannot read /nonexistent-folder/GameConfig.json");
                // Passes the error on after its text has been checked; without this EXPECT_THROW
                // would see no exception and fail.
                throw;
            }
        },
        DocumentError);
}

}  // namespace
}  // namespace atelier
