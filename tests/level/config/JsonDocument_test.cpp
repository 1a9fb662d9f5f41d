/*
 * Checks that a JSON document can tell the line of a path in its text and that its faults name the
 * document, the line and the path. Each test builds a JsonDocument from text, or from a file that
 * is not there, and then asks it for parsed(), lineOf() or issues(). A path is a list of strings
 * in which an array element goes by its index, and lines count from 1.
 */
#include "level/config/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace atelier {
namespace {

TEST(JsonDocument, FindsTheLineOfEveryMemberAndElementWhateverTheLayout) {
    const std::string text =
        "{\n"
        "  \"a\": { \"b\": 1,\n"
        "         \"c\": [10,\n"
        "                 20, {\"d\": \"x\\\"y,}\"}] },\n"
        "  \"e\\u00e9\"\n"
        "     : true, \"f\": {}, \"g\": [], \"h\": [[1], [2,\n"
        "3]]\n"
        "}\n";
    JsonDocument doc("T.json", text);
    ASSERT_TRUE(doc.parsed());
    EXPECT_EQ(doc.lineOf({}), 1);
    EXPECT_EQ(doc.lineOf({"a"}), 2);
    EXPECT_EQ(doc.lineOf({"a", "b"}), 2);
    EXPECT_EQ(doc.lineOf({"a", "c"}), 3);
    EXPECT_EQ(doc.lineOf({"a", "c", "0"}), 3);
    EXPECT_EQ(doc.lineOf({"a", "c", "1"}), 4);
    EXPECT_EQ(doc.lineOf({"a", "c", "2", "d"}), 4) << "quotes and brackets inside strings are text";
    EXPECT_EQ(doc.lineOf({"e\xC3\xA9"}), 5) << "escaped keys match the parser's decoded keys";
    EXPECT_EQ(doc.lineOf({"f"}), 6);
    EXPECT_EQ(doc.lineOf({"h", "1", "0"}), 6);
    EXPECT_EQ(doc.lineOf({"h", "1", "1"}), 7);
    // A path that is not in the text falls back to its nearest ancestor.
    EXPECT_EQ(doc.lineOf({"a", "c", "1", "missing"}), 4);
    EXPECT_EQ(doc.lineOf({"nowhere", "deeper"}), 1);
    EXPECT_FALSE(doc.failed());
}

TEST(JsonDocument, ASyntaxErrorNamesTheDocumentAndTheLine) {
    JsonDocument doc("GameConfig.json", "{\n  \"a\": 1,\n  \"b\": ,\n}\n");
    EXPECT_FALSE(doc.parsed());
    ASSERT_EQ(doc.issues().size(), 1u);
    const DocumentIssue issue = doc.issues()[0];
    EXPECT_EQ(issue.line, 3);
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(issue.text().rfind("GameConfig.json:3: syntax error", 0), 0u) << issue.text();
}

TEST(JsonDocument, ADuplicateKeyIsAFaultAtItsSecondLine) {
    JsonDocument doc("D.json", "{\n \"1\": 1,\n \"1\": 2\n}");
    // A repeated key does not stop the parse; it only adds an issue.
    ASSERT_TRUE(doc.parsed());
    ASSERT_EQ(doc.issues().size(), 1u);
    EXPECT_EQ(doc.issues()[0].text(), "D.json:3: 1: appears twice in its object; keep one");
}

TEST(JsonDocument, AMissingFileIsAFaultOfTheWholeDocument) {
    JsonDocument doc = JsonDocument::FromFile("GameConfig.json", "/nonexistent/GameConfig.json");
    ASSERT_EQ(doc.issues().size(), 1u);
    // With no text there is no line to name, so the message goes straight from the document name
    // to the fault.
    EXPECT_EQ(doc.issues()[0].text(), "GameConfig.json: cannot read /nonexistent/GameConfig.json");
}

TEST(JsonDocument, DeepNestingAndOddInputDoNotCrashTheScanner) {
    // The parser refuses nothing here; the line pass must walk it without recursion.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    JsonDocument nested("N.json", deep);
    EXPECT_TRUE(nested.parsed());
    EXPECT_EQ(nested.lineOf({"0", "0", "0"}), 1);
    // 4000 steps stay inside the 5000 nested arrays, so this path really exists.
    EXPECT_EQ(nested.lineOf(JsonDocument::Path(4000, "0")), 1);
    for (const char* text : {"", "\"", "{\"a\":", "\xEF\xBB\xBF{\"a\": 1}", "[1, 2", "nul"}) {
        JsonDocument doc("X.json", text);
        (void)doc.issues();
    }
}

}  // namespace
}  // namespace atelier
