/*
 * Checks that reading the furniture document yields its items by location and level id, and that
 * each kind of fault is reported with file, line and path. The tests share one small correct
 * document; a faulty case swaps single lines of it, runs ReadFurnitureConfig and compares all the
 * faults gathered in the JsonDocument with the expected text. The last test leaves the small
 * document aside and checks the prices of the shipped one.
 */
#include "meta/FurnitureConfigDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameDocuments.h"
#include "content/GameContent.h"

namespace atelier {
namespace furniture_document_test {

// A small document, one item per line so that the lines of the messages are easy to follow.
const std::vector<std::string> kFurnitureBase = {
    R"({)",                                                                                    // 1
    R"(  "m_ListOfFurnitureOfLeft": {)",                                                       // 2
    R"(    "1": { "m_ResName": "Furniture_Rug_Heart", "m_Location": 3, "m_Price": 30 },)",     // 3
    R"(    "2": { "m_ResName": "Furniture_Sofa_Rose", "m_Location": 1, "m_Price": -1 })",      // 4
    R"(  },)",                                                                                 // 5
    R"(  "m_ListOfFurnitureOfMiddle": {)",                                                     // 6
    R"(    "1": { "m_ResName": "Furniture_Dresser_Cream", "m_Location": 0, "m_Price": 40 })",  // 7
    R"(  })",                                                                                  // 8
    R"(})",                                                                                    // 9
};

// Builds the document with some lines replaced. Keys are line numbers from 1, as in the messages,
// so {4, ...} takes the place of kFurnitureBase[3]. Key 0 replaces the whole text and makes other
// keys count for nothing. Each entry must stay a single line, or the lines after it shift away
// from the expected numbers.
std::string text(const std::map<int, std::string>& replaced) {
    if (replaced.count(0)) return replaced.at(0);
    std::string out;
    for (std::size_t i = 0; i < kFurnitureBase.size(); ++i) {
        auto it = replaced.find(static_cast<int>(i + 1));
        out += (it != replaced.end() ? it->second : kFurnitureBase[i]) + "\n";
    }
    return out;
}

// The reader takes this as its test for template names. It asks the game's real content, so the
// names in the small document must exist there, and "Furniture_Throne" must not.
bool known(std::string_view name) {
    return GameContent()->contains(AssetKind::Template, name);
}

// Joins the faults in the order the document holds them, each ended by a newline; no faults give
// an empty string.
std::string faults(JsonDocument& document) {
    std::string out;
    for (const DocumentIssue& issue : document.issues()) out += issue.text() + "\n";
    return out;
}

TEST(FurnitureConfigDocument, TheSmallDocumentReadsWhole) {
    JsonDocument document(kFurnitureConfigFile, text({}));
    const FurnitureConfig config = ReadFurnitureConfig(document, known);
    EXPECT_EQ(faults(document), "");
    ASSERT_EQ(config.m_ListOfFurnitureOfLeft.size(), 2u);
    // The key "2" in the text becomes the number 2 here, and the negative price is kept as it is.
    EXPECT_EQ(config.m_ListOfFurnitureOfLeft.at(2),
              (FurnitureConfig::SingleFurniture{"Furniture_Sofa_Rose", 1, -1}));
    EXPECT_EQ(config.m_ListOfFurnitureOfMiddle.size(), 1u);
    EXPECT_TRUE(config.m_ListOfFurnitureOfRight.empty()) << "a missing location has nothing to buy";
}

// One row of the fault table. GoogleTest finds PrintTo by argument lookup and shows the row by its
// what text.
struct Case {
    const char* what;
    std::map<int, std::string> replaced;
    // Written without the last newline, which the test adds to match faults().
    std::string expected;  // the faults, file:line: path: message, one a line
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class FurnitureConfigFaults : public ::testing::TestWithParam<Case> {};

TEST_P(FurnitureConfigFaults, NameFileLineAndPath) {
    JsonDocument document(kFurnitureConfigFile, text(GetParam().replaced));
    // The returned config is not needed; the call matters because it adds its faults to the
    // document. They must therefore be read after it.
    ReadFurnitureConfig(document, known);
    EXPECT_EQ(faults(document), GetParam().expected + "\n") << GetParam().what;
}

// Expected texts list every fault, so a case also proves that nothing else is reported. Renaming
// the middle location gives one fault for the unknown name and none for the absent list. The level
// ids must run from 1 to the number of members: keys 1 and 3 are two members, so 2 is missing.
// With "two" as the second key, 2 is missing as well and the key itself is a further fault, listed
// after it.
INSTANTIATE_TEST_SUITE_P(
    Table, FurnitureConfigFaults,
    ::testing::Values(
        Case{
            "not JSON",
            {{4, R"(    "2": { "m_ResName": "Furniture_Sofa_Rose", "m_Location": 1, })"}},
            "FurnitureConfig.json:4: syntax error while parsing object key - unexpected '}'; expected string "
            "literal"},
        Case{"not an object",
             {{0, "[1, 2]"}},
             "FurnitureConfig.json:1: the document must be an object with m_ListOfFurnitureOfLeft, "
             "m_ListOfFurnitureOfMiddle and m_ListOfFurnitureOfRight, found an array"},
        Case{"unknown location",
             {{6, R"(  "m_ListOfFurnitureOfBack": {)"}},
             "FurnitureConfig.json:6: m_ListOfFurnitureOfBack: unknown member; the document has "
             "m_ListOfFurnitureOfLeft, m_ListOfFurnitureOfMiddle and m_ListOfFurnitureOfRight"},
        Case{
            "a gap in the level ids",
            {{4, R"(    "3": { "m_ResName": "Furniture_Sofa_Rose", "m_Location": 1, "m_Price": -1 })"}},
            "FurnitureConfig.json:2: m_ListOfFurnitureOfLeft: level ids must run from 1 to 2 without gaps; 2 "
            "is missing"},
        Case{
            "a key that is no number",
            {{4, R"(    "two": { "m_ResName": "Furniture_Sofa_Rose", "m_Location": 1, "m_Price": -1 })"}},
            "FurnitureConfig.json:2: m_ListOfFurnitureOfLeft: level ids must run from 1 to 2 without gaps; 2 "
            "is missing\n"
            "FurnitureConfig.json:4: m_ListOfFurnitureOfLeft/two: the key \"two\" must be a whole number "
            "written plainly"},
        Case{"an unknown template",
             {{3, R"(    "1": { "m_ResName": "Furniture_Throne", "m_Location": 3, "m_Price": 30 },)"}},
             "FurnitureConfig.json:3: m_ListOfFurnitureOfLeft/1/m_ResName: \"Furniture_Throne\" is no object "
             "the game builds"},
        Case{
            "an empty template name",
            {{3, R"(    "1": { "m_ResName": "", "m_Location": 3, "m_Price": 30 },)"}},
            "FurnitureConfig.json:3: m_ListOfFurnitureOfLeft/1/m_ResName: expected the item's template name, "
            "found an empty string"},
        Case{"a slot beyond the four",
             {{7, R"(    "1": { "m_ResName": "Furniture_Dresser_Cream", "m_Location": 4, "m_Price": 40 })"}},
             "FurnitureConfig.json:7: m_ListOfFurnitureOfMiddle/1/m_Location: a location has the slots 0 to "
             "3, "
             "found 4"},
        Case{"a price that is no whole number",
             {{3, R"(    "1": { "m_ResName": "Furniture_Rug_Heart", "m_Location": 3, "m_Price": 2.5 },)"}},
             "FurnitureConfig.json:3: m_ListOfFurnitureOfLeft/1/m_Price: expected a whole number, found a "
             "decimal number"},
        Case{
            "a missing price",
            {{3, R"(    "1": { "m_ResName": "Furniture_Rug_Heart", "m_Location": 3 },)"}},
            "FurnitureConfig.json:3: m_ListOfFurnitureOfLeft/1/m_Price: missing; expected the price in coins "
            "(negative: only through a reward ad)"},
        Case{
            "an unknown member",
            {{7,
              R"(    "1": { "m_ResName": "Furniture_Dresser_Cream", "m_Location": 0, "m_Price": 40, "m_Colour": 1 })"}},
            "FurnitureConfig.json:7: m_ListOfFurnitureOfMiddle/1/m_Colour: unknown member; an item has "
            "m_ResName, m_Location and m_Price"},
        Case{"an item that is no object",
             {{7, R"(    "1": "Furniture_Dresser_Cream")"}},
             "FurnitureConfig.json:7: m_ListOfFurnitureOfMiddle/1: expected an object with m_ResName, "
             "m_Location and m_Price, found a string"}));

TEST(FurnitureConfigDocument, TheShippedDocumentHasAProgressionForEveryLocation) {
    const GameDocuments documents = LoadGameDocuments(ShippedDataFolder());
    for (FurnitureLocation location : kFurnitureLocations) {
        const FurnitureConfig::Items& items = documents.furniture.Of(location);
        ASSERT_GE(items.size(), 8u) << enumName(location);
        // lastPrice starts at 0, so the first coin price must be above zero, and each later one
        // must be higher than the one before.
        int adOnly = 0, lastPrice = 0;
        for (const auto& [id, item] : items) {
            // A negative price marks a piece that is had only through an ad. It leaves lastPrice
            // alone: with 30, -1, 60 the 60 is compared with 30.
            if (item.m_Price < 0) {
                ++adOnly;
                continue;
            }
            EXPECT_GT(item.m_Price, lastPrice) << enumName(location) << " item " << id << " costs more";
            lastPrice = item.m_Price;
        }
        EXPECT_GE(adOnly, 1) << enumName(location) << " offers a piece only through an ad";
    }
}

}  // namespace furniture_document_test
}  // namespace atelier
