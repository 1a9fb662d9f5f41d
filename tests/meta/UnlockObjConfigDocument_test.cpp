/*
 * Feeds three queue texts to the reader together and checks either the records that come out or
 * the exact fault messages. Most tests start from the same three sound texts: `texts` swaps lines
 * of one of them, `read` parses the set and joins the faults into one string, and the test
 * compares that string. The three go in as a set because an object may appear in only one queue,
 * so a fault in one text can depend on another. The last two tests compare the reader with the
 * saved lists' defaults and load the texts from a folder with one file absent.
 */
#include "meta/UnlockObjConfigDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/store/memory_key_value_store.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

// Three small sound queues, one object per line so that the lines of the messages are easy to follow.
const std::string kTool =
    R"("m_PosOnUI": { "x": 0, "y": -40, "z": 0 }, "m_RotOnUI": { "x": 10, "y": 0, "z": 0 }, )"
    R"("m_ScaOnUI": { "x": 700, "y": 700, "z": 700 })";
// The numbers at the line ends are the ones the expected messages quote, so inserting a line here
// shifts every message about the lines below it. The six tools, pictures and pearls differ between
// all queues and none belongs to a new player, otherwise the unchanged texts would already have
// faults. `kTool` must stay defined above, as this array is built from it at start-up in order of
// definition. The tool in the third queue has no placement because records there may hold only
// m_Id.
const std::array<std::vector<std::string>, 3> kBaseQueues = {{
    {
        R"({)",                                             // 1
        R"(  "m_SingleUnlockObjs": {)",                     // 2
        R"(    "1": { "m_Id": "4_2_1", )" + kTool + " },",  // 3
        R"(    "2": { "m_Id": "5_3" },)",                   // 4
        R"(    "3": { "m_Id": "7_901" })",                  // 5
        R"(  })",                                           // 6
        R"(})",                                             // 7
    },
    {
        R"({)",                                            // 1
        R"(  "m_SingleUnlockObjs": {)",                    // 2
        R"(    "1": { "m_Id": "6_7" },)",                  // 3
        R"(    "2": { "m_Id": "4_9_2", )" + kTool + " }",  // 4
        R"(  })",                                          // 5
        R"(})",                                            // 6
    },
    {
        R"({)",                             // 1
        R"(  "m_SingleUnlockObjs": {)",     // 2
        R"(    "1": { "m_Id": "8_9" },)",   // 3
        R"(    "2": { "m_Id": "4_1_3" })",  // 4
        R"(  })",                           // 5
        R"(})",                             // 6
    },
}};
// Same order as `kBaseQueues`: one index picks both a text and the file name its messages start
// with.
const std::array<const char*, 3> kFiles = {kUnlockObjConfigWithProgressBarFile,
                                           kUnlockObjConfigWithModelsTakeFile, kUnlockObjConfigWith1Of3File};

// The values 0, 1 and 2 are used as indexes into `kBaseQueues` and `kFiles`, so the order here
// must follow theirs.
enum Doc { ProgressBar, ModelsTake, OneOf3 };

// The three texts with lines of one document replaced (or its whole text, under line 0).
std::array<std::string, 3> texts(Doc doc, const std::map<int, std::string>& replaced) {
    std::array<std::string, 3> out;
    for (int d = 0; d < 3; ++d) {
        // Key 0 is free to mean the whole text because lines count from 1. That text is taken as
        // it stands, with no newline added.
        if (d == doc && replaced.count(0)) {
            out[d] = replaced.at(0);
            continue;
        }
        for (std::size_t i = 0; i < kBaseQueues[d].size(); ++i) {
            // The keys count lines from 1 and `i` from 0, so a replacement under 4 is used when
            // `i` is 3.
            auto it = replaced.find(static_cast<int>(i + 1));
            // A replacement stands in for the whole line, so it must bring its own comma. As long
            // as it holds no newline, the lines after it keep their numbers.
            out[d] += (d == doc && it != replaced.end() ? it->second : kBaseQueues[d][i]) + "\n";
        }
    }
    return out;
}

// An empty `faults` means that all three texts were accepted; otherwise it holds one message per
// line, without a newline at the end.
struct Read {
    UnlockObjDocuments documents;
    std::string faults;
};

Read read(const std::array<std::string, 3>& text) {
    // The name given to each document is the one its messages begin with, which is how a test can
    // tell which queue was blamed.
    JsonDocument progressBar(kFiles[0], text[0]), modelsTake(kFiles[1], text[1]), oneOf3(kFiles[2], text[2]);
    Read out{ReadUnlockObjDocuments(progressBar, modelsTake, oneOf3), {}};
    // Faults are joined document by document in this fixed order, and within a document in the
    // order it lists them. An expected text with several faults depends on both.
    for (const JsonDocument* doc : {&progressBar, &modelsTake, &oneOf3})
        for (const DocumentIssue& issue : doc->issues())
            out.faults += (out.faults.empty() ? "" : "\n") + issue.text();
    return out;
}

TEST(UnlockObjConfigDocument, ReadsSoundQueues) {
    const Read r = read(texts(ProgressBar, {}));
    // Checked first and fatally, so that a refused text shows its messages instead of failing
    // later on an absent record.
    ASSERT_EQ(r.faults, "");
    const auto& bar = r.documents.progressBar.m_SingleUnlockObjs;
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar.at(1).m_Id, "4_2_1");
    EXPECT_EQ(bar.at(1).m_PosOnUI, glm::vec3(0, -40, 0));
    EXPECT_EQ(bar.at(1).m_RotOnUI, glm::vec3(10, 0, 0));
    EXPECT_EQ(bar.at(1).m_ScaOnUI, glm::vec3(700));
    // The whole record is compared with one built from the id alone, so the placement must have
    // kept its default values.
    EXPECT_EQ(bar.at(2), (UnlockObjConfig::SingleUnlockObjWithTransform{"5_3"}))
        << "a picture needs no placement";
    EXPECT_EQ(r.documents.modelsTake.m_SingleUnlockObjs.at(2).m_Id, "4_9_2");
    EXPECT_EQ(r.documents.oneOf3.m_SingleUnlockObjs.at(2).m_Id, "4_1_3");

    // A queue without objects is sound: it offers nothing.
    for (const std::string& empty : {std::string("{}"), std::string(R"({ "m_SingleUnlockObjs": {} })")}) {
        // Both ways of having no objects are tried: the member left out and the member present but
        // empty.
        const Read e = read(texts(OneOf3, {{0, empty}}));
        EXPECT_EQ(e.faults, "") << empty;
        EXPECT_TRUE(e.documents.oneOf3.m_SingleUnlockObjs.empty()) << empty;
    }
}

// Each case changes one text and compares all faults of all three, so an additional or repeated
// message fails the case as much as a wrong one.
TEST(UnlockObjConfigDocument, NamesTheDocumentLineAndPathOfEveryFault) {
    struct Case {
        Doc doc;
        std::map<int, std::string> lines;
        std::string expected;
    };
    // The line number follows the colon directly, so each expected text goes on with the number.
    const std::string bar = "UnlockObjConfigWithProgressBar.json:";
    const Case cases[] = {
        {ProgressBar,
         {{4, R"(    "2": { "m_Id": "5-3" },)"}},
         bar +
             R"(4: m_SingleUnlockObjs/2/m_Id: "5-3" is not an object id; expected whole numbers joined by "_": )"
             R"(the category (4 to 8), the kind and, for a tool, its variant)"},
        {ProgressBar,
         {{4, R"(    "2": { "m_Id": "9_1" },)"}},
         bar + R"(4: m_SingleUnlockObjs/2/m_Id: "9_1" has category 9; the categories are 4 tools, 5 paint )"
               R"(colours, 6 brush textures, 7 pearls and 8 nail textures)"},
        {ProgressBar,
         {{3, R"(    "1": { "m_Id": "4_2", )" + kTool + " },"}},
         bar +
             R"(3: m_SingleUnlockObjs/1/m_Id: "4_2" is a tool and has 3 parts: 4, the tool (1 to 9) and its )"
             R"(variant)"},
        {ProgressBar,
         {{4, R"(    "2": { "m_Id": "5_3_1" },)"}},
         bar +
             R"(4: m_SingleUnlockObjs/2/m_Id: "5_3_1" is a paint colour and has 2 parts: 5 and its number)"},
        {ProgressBar,
         {{3, R"(    "1": { "m_Id": "4_10_1", )" + kTool + " },"}},
         bar + R"(3: m_SingleUnlockObjs/1/m_Id: "4_10_1" names tool 10; tools are numbered 1 to 9)"},
        {ProgressBar,
         {{4, R"(    "2": { "m_Id": "5_0" },)"}},
         bar + R"(4: m_SingleUnlockObjs/2/m_Id: "5_0": the numbers after the category start at 1)"},
        {ProgressBar,
         {{4, R"(    "2": { "m_Id": 53 },)"}},
         bar + "4: m_SingleUnlockObjs/2/m_Id: expected a string, found an integer"},
        {ProgressBar,
         {{4, R"(    "2": { "id": "5_3" },)"}},
         bar +
             "4: m_SingleUnlockObjs/2/id: unknown member; an object of this queue has m_Id, m_PosOnUI, "
             "m_RotOnUI and m_ScaOnUI\n" +
             bar +
             R"(4: m_SingleUnlockObjs/2/m_Id: missing; expected the object's id, such as "4_2_1" or "5_3")"},
        {ProgressBar,
         {{4, R"(    "2": "5_3",)"}},
         bar + "4: m_SingleUnlockObjs/2: expected an object record (an object with m_Id, m_PosOnUI, "
               "m_RotOnUI and "
               "m_ScaOnUI), found a string"},
        {OneOf3,
         {{3, R"(    "1": { "m_Id": "8_9", "m_PosOnUI": { "x": 0, "y": 0, "z": 0 } },)"}},
         "UnlockObjConfigWith1Of3.json:3: m_SingleUnlockObjs/1/m_PosOnUI: unknown member; an object of this "
         "queue "
         "has only m_Id"},
        // A tool's model is shown on the unlock screens, so it must be placed there.
        {ProgressBar,
         {{3, R"(    "1": { "m_Id": "4_2_1", "m_PosOnUI": { "x": 0, "y": 0, "z": 0 }, )"
              R"("m_RotOnUI": { "x": 0, "y": 0, "z": 0 } },)"}},
         bar + "3: m_SingleUnlockObjs/1/m_ScaOnUI: missing; a tool needs its placement on the unlock screen, "
               "an "
               "object with x, y and z"},
        {ModelsTake,
         {{4, R"(    "2": { "m_Id": "4_9_2", "m_PosOnUI": { "x": 0, "y": 0, "z": 0 }, )"
              R"("m_RotOnUI": { "x": 0, "y": 0, "z": 0 }, "m_ScaOnUI": { "x": 1, "y": 0, "z": 1 } })"}},
         "UnlockObjConfigWithModelsTake.json:4: m_SingleUnlockObjs/2/m_ScaOnUI/y: a scale must be above 0, "
         "found 0"},
        {ProgressBar,
         {{3,
           R"(    "1": { "m_Id": "4_2_1", "m_PosOnUI": [0, -40, 0], "m_RotOnUI": { "x": 0, "y": 0, "z": 0 }, )"
           R"("m_ScaOnUI": { "x": 1, "y": 1, "z": 1 } },)"}},
         bar + "3: m_SingleUnlockObjs/1/m_PosOnUI: expected an object with x, y and z, found an array"},
        {ProgressBar,
         {{3, R"(    "1": { "m_Id": "4_2_1", "m_PosOnUI": { "x": 0, "y": "-40", "z": 0 }, )"
              R"("m_RotOnUI": { "x": 0, "y": 0, "w": 0 }, "m_ScaOnUI": { "x": 1, "y": 1, "z": 1 } },)"}},
         bar + "3: m_SingleUnlockObjs/1/m_PosOnUI/y: expected a number, found a string\n" + bar +
             "3: m_SingleUnlockObjs/1/m_RotOnUI/w: unknown member; a vector has x, y and z\n" + bar +
             "3: m_SingleUnlockObjs/1/m_RotOnUI/z: missing; expected a number"},
        {ProgressBar,
         {{5, R"(    "4": { "m_Id": "7_901" })"}},
         bar + "2: m_SingleUnlockObjs: queue positions must run from 1 to 3 without gaps; 3 is missing"},
        {ProgressBar,
         {{5, R"(    "03": { "m_Id": "7_901" })"}},
         bar + "2: m_SingleUnlockObjs: queue positions must run from 1 to 3 without gaps; 3 is missing\n" +
             bar + R"(5: m_SingleUnlockObjs/03: the key "03" must be a whole number written plainly)"},
        // Every object is earned once: not twice in a queue, not in two queues, not one a new player has.
        {ProgressBar,
         {{5, R"(    "3": { "m_Id": "5_3" })"}},
         bar + R"(5: m_SingleUnlockObjs/3/m_Id: "5_3" is already at position 2 of this queue; an object is )"
               R"(earned once)"},
        {OneOf3,
         {{3, R"(    "1": { "m_Id": "5_3" },)"}},
         R"(UnlockObjConfigWith1Of3.json:3: m_SingleUnlockObjs/1/m_Id: "5_3" is already at position 2 of )"
         R"(UnlockObjConfigWithProgressBar.json; an object is earned once)"},
        {ModelsTake,
         {{3, R"(    "1": { "m_Id": "7_2" },)"}},
         R"(UnlockObjConfigWithModelsTake.json:3: m_SingleUnlockObjs/1/m_Id: a new player already has "7_2"; an )"
         R"(object is earned once)"},
        {ProgressBar,
         {{0, "[]"}},
         bar + "1: the document must be an object with m_SingleUnlockObjs, found an array"},
        {ProgressBar,
         {{2, R"(  "m_SingleUnlockObj": {)"}},
         bar + "2: m_SingleUnlockObj: unknown member; the document has m_SingleUnlockObjs"},
        {ModelsTake,
         {{0, "{\n  \"m_SingleUnlockObjs\": [\"6_7\"]\n}"}},
         "UnlockObjConfigWithModelsTake.json:2: m_SingleUnlockObjs: expected an object keyed by the queue "
         "positions 1, 2, 3 ..., found an array"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(texts(c.doc, c.lines)).faults, c.expected);
}

TEST(UnlockObjConfigDocument, WhatANewPlayerOwnsIsTheSavedListsDefaults) {
    // The reader refuses objects a new player already has; that set must follow the saved defaults.
    MemoryKeyValueStore store;
    // Nothing has been stored, so `Initialize` below leaves the lists at their defaults, which are
    // what a new player owns.
    Module_PlayerPrefs prefs(store);
    Module_DataReadOnly initData;
    Module_DataSave save(prefs, initData);
    save.Initialize();
    std::string owned;
    // The five lists are joined with the "+" that also separates ids inside each, giving one flat
    // list to walk.
    for (const auto* list : {&save.M_ListOfUnlockObjOfTools, &save.M_ListOfUnlockObjOfPaintColor,
                             &save.M_ListOfUnlockObjOfBrushTexture, &save.M_ListOfUnlockObjOfPearl,
                             &save.M_ListOfUnlockObjOfNailTexture})
        owned += (owned.empty() ? "" : "+") + list->value();
    std::string refused;
    for (std::size_t start = 0; start <= owned.size();) {
        // For the last id `find` returns npos, and `min` turns that into the length. With
        // "4_1_1+5_2" the first round cuts at 5, the next starts at 6 and is clamped to 9, and
        // `start` becomes 10, which ends the loop. Without the clamp npos + 1 would wrap to 0 and
        // start over.
        const std::size_t plus = std::min(owned.find('+', start), owned.size());
        const std::string id = owned.substr(start, plus - start);
        // The id goes into the one-of-three queue, where a tool needs no placement, so every
        // category can be tried with the same line.
        const Read r = read(texts(OneOf3, {{4, R"(    "2": { "m_Id": ")" + id + R"(" })"}}));
        // Searches for this one message, because a refusal for another reason would not show that
        // the reader knows the id as owned.
        if (r.faults.find("a new player already has \"" + id + "\"") != std::string::npos)
            refused += (refused.empty() ? "" : "+") + id;
        start = plus + 1;
    }
    // The refused ids are joined in the same order and with the same separator, so the strings are
    // equal only if every default was refused.
    EXPECT_EQ(refused, owned);
}

TEST(UnlockObjConfigDocument, AMissingDocumentIsAFaultOfThatDocument) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder; the
    // removal below clears what an earlier run with that id may have left.
    const fs::path dir = fs::temp_directory_path() / ("atelier-unlock-docs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::array<std::string, 3> text = texts(ProgressBar, {});
    // The unnamed stream is closed at the end of the statement, so the text is completely on disk
    // before the documents are loaded. The third file is deliberately not written.
    std::ofstream(dir / kFiles[0]) << text[0];
    std::ofstream(dir / kFiles[1]) << text[1];
    std::vector<DocumentIssue> issues;
    const UnlockObjDocuments documents = LoadUnlockObjDocuments(dir, issues);
    ASSERT_EQ(issues.size(), 1u);
    // There is no text to point into, so the message has no line number and gives the full path
    // instead.
    EXPECT_EQ(issues[0].text(), "UnlockObjConfigWith1Of3.json: cannot read " + (dir / kFiles[2]).string());
    EXPECT_EQ(documents.progressBar.m_SingleUnlockObjs.size(), 3u) << "the readable ones are still read";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace atelier
