// The save file on disk. Reads the file with SQLite directly to see what tools would see.
#include "platform/sqlite/sqlite_key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

namespace atelier {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder for the save and the files that appear beside it. The tests
// switch between the store and a plain SQLite connection, closing the store first where they need
// to see or change what is on disk.
class SqliteKeyValueStoreTest : public ::testing::Test {
  protected:
    // The test name and process id keep parallel runs apart; clearing the folder first removes
    // what an aborted run with the same id may have left.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("atelier-store-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "save.db";
    }
    // Runs after the test body's locals are gone, so stores held there are already closed.
    void TearDown() override { fs::remove_all(dir); }

    // A failed open is recorded but does not stop the test, and the store may then be null, so
    // callers that use it assert on it first.
    std::unique_ptr<SqliteKeyValueStore> openOk() {
        auto opened = SqliteKeyValueStore::open(path);
        EXPECT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Opened) << opened.error;
        return std::move(opened.store);
    }
    // Runs SQL on the file as another tool would; returns the rows, columns joined by "|".
    std::vector<std::string> sql(const std::string& statement) const {
        // Opening creates the file if it is missing, which the cases that build a foreign database
        // rely on.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::vector<std::string> rows;
        // It captures nothing, so it converts to the C callback SQLite expects; the rows arrive
        // through the void pointer. Returning 0 lets the query go on.
        auto collect = [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        };
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), collect, &rows, &error), SQLITE_OK)
            << (error ? error : "");
        // SQLite allocated the message, so SQLite must free it; null is fine here.
        sqlite3_free(error);
        sqlite3_close(db);
        return rows;
    }
    std::vector<fs::path> asideFiles() const {
        // Directory order is unspecified, so the names are sorted to give a stable result.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("save.db.corrupt-"))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    // Binary mode keeps the bytes exact, which the comparisons of damaged files need.
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir;
    fs::path path;
};

TEST_F(SqliteKeyValueStoreTest, KeepsIntsAndStringsInTheOneTableAcrossReopening) {
    {
        // The inner scope closes the store, so the reads further down come from the file and not
        // from anything held in memory.
        auto store = openOk();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->get("Coin"), std::nullopt);
        EXPECT_TRUE(store->setInt("Coin", 100));
        EXPECT_TRUE(store->setInt("Coin", 250));
        EXPECT_TRUE(store->setInt("Low", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(store->setString("ListOfUnlockObjOfPearl", "7_1+7_2"));
        // An empty string is a stored value and must not read back as a missing key.
        EXPECT_TRUE(store->setString("Empty", ""));
        EXPECT_TRUE(store->setString("Name", "读取数据"));
        // A key is data, never SQL.
        EXPECT_TRUE(store->setString("x'); DROP TABLE prefs; --", "still here"));
        EXPECT_EQ(store->get("Coin"), StoredValue{250});
    }
    auto store = openOk();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("Coin"), StoredValue{250});
    EXPECT_EQ(store->get("Low"), StoredValue{std::numeric_limits<std::int32_t>::min()});
    EXPECT_EQ(store->get("ListOfUnlockObjOfPearl"), StoredValue{std::string("7_1+7_2")});
    EXPECT_EQ(store->get("Empty"), StoredValue{std::string()});
    EXPECT_EQ(store->get("Name"), StoredValue{std::string("读取数据")});
    EXPECT_EQ(store->get("x'); DROP TABLE prefs; --"), StoredValue{std::string("still here")});
    EXPECT_EQ(store->get("coin"), std::nullopt);  // keys are case-sensitive

    // Releases the save before another connection looks at it.
    store.reset();
    // The typeof column shows that numbers are stored as integers and not as text.
    EXPECT_EQ(sql("SELECT kind, typeof(value), value FROM prefs WHERE key = 'Coin'"),
              std::vector<std::string>{"int|integer|250"});
    EXPECT_EQ(sql("SELECT kind, typeof(value) FROM prefs WHERE key = 'Empty'"),
              std::vector<std::string>{"string|text"});
}

TEST_F(SqliteKeyValueStoreTest, CreatesTheDocumentedTableInWalMode) {
    // The returned store is a temporary, so it is closed again by the end of this statement.
    ASSERT_TRUE(openOk());
    const auto schema = sql("SELECT sql FROM sqlite_master WHERE type = 'table'");
    ASSERT_EQ(schema.size(), 1u);
    // SQLite keeps the text of the statement that created the table, so even a change of spacing
    // there fails this check.
    EXPECT_EQ(schema[0],
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
              "('int','string')), value NOT NULL)");
    // WAL mode is recorded in the file itself, which is why a separate connection reports it.
    EXPECT_EQ(sql("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqliteKeyValueStoreTest, CreatesMissingFolders) {
    path = dir / "deeper" / "still" / "save.db";
    auto store = openOk();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->setInt("Level", 2));
    EXPECT_TRUE(fs::exists(path));
}

// The refusal must come with a message that names the full path and the likely cause, and must end
// once the first store is closed.
TEST_F(SqliteKeyValueStoreTest, ASecondOpenOfTheSameSaveIsRefusedUntilTheFirstCloses) {
    auto first = openOk();
    ASSERT_TRUE(first);
    first->setInt("Coin", 300);
    auto second = SqliteKeyValueStore::open(path);
    EXPECT_EQ(second.outcome, SqliteKeyValueStore::Outcome::InUse);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.error.find(fs::absolute(path).string()), std::string::npos) << second.error;
    EXPECT_NE(second.error.find("another running game"), std::string::npos) << second.error;
    // The refused open touched nothing.
    EXPECT_EQ(first->get("Coin"), StoredValue{300});
    first.reset();
    auto third = openOk();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->get("Coin"), StoredValue{300});
}

// The lock is on the file, not its name: another name for a save in use finds it in use too.
TEST_F(SqliteKeyValueStoreTest, ALinkToASaveInUseIsRefused) {
    auto first = openOk();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->setInt("Coin", 300));
    const fs::path symbolic = dir / "symbolic.db";
    const fs::path hard = dir / "hard.db";
    fs::create_symlink(path, symbolic);
    fs::create_hard_link(path, hard);
    // A symbolic link resolves to the same path, while a hard link is a second real name for the
    // file, so comparing resolved paths would miss it.
    for (const fs::path& other : {symbolic, hard}) {
        SCOPED_TRACE(other.string());
        auto second = SqliteKeyValueStore::open(other);
        EXPECT_EQ(second.outcome, SqliteKeyValueStore::Outcome::InUse) << second.error;
        EXPECT_NE(second.error.find("another running game"), std::string::npos) << second.error;
    }
    EXPECT_EQ(first->get("Coin"), StoredValue{300});
    first.reset();
    // Free again, the link opens the same save.
    auto viaLink = SqliteKeyValueStore::open(symbolic);
    ASSERT_EQ(viaLink.outcome, SqliteKeyValueStore::Outcome::Opened) << viaLink.error;
    EXPECT_EQ(viaLink.store->get("Coin"), StoredValue{300});
    // Opening through the link must not replace the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(symbolic));
}

TEST_F(SqliteKeyValueStoreTest, SeveralValuesAreWrittenTogether) {
    {
        auto store = openOk();
        const std::vector<StoredWrite> writes = {{"Level", StoredValue{4}},
                                                 {"ShowLevel", StoredValue{4}},
                                                 {"ListOfUnlockObjOfPearl", StoredValue{std::string("7_1")}}};
        EXPECT_TRUE(store->setAll(writes));
        // An empty batch counts as success.
        EXPECT_TRUE(store->setAll({}));
        // Single writes still work after a transaction.
        EXPECT_TRUE(store->setInt("Coin", 5));
    }
    EXPECT_EQ(sql("SELECT key, kind, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Coin|int|5", "Level|int|4", "ListOfUnlockObjOfPearl|string|7_1",
                                        "ShowLevel|int|4"}));
}

// A directory is not a damaged save, so the open fails without moving anything aside.
TEST_F(SqliteKeyValueStoreTest, ADirectoryInThePlaceOfTheSaveIsAnErrorAndStaysUntouched) {
    fs::create_directories(path);
    auto opened = SqliteKeyValueStore::open(path);
    EXPECT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Failed);
    EXPECT_NE(opened.error.find(fs::absolute(path).string()), std::string::npos) << opened.error;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(asideFiles().empty());
}

// A file that is not a readable save in three ways: not a database at all, a database whose pages are
// garbled, and some other program's database with its own `prefs` table.
TEST_F(SqliteKeyValueStoreTest, AnUnreadableSaveIsMovedAsideIntactAndAFreshSaveStarts) {
    // Each entry leaves a different unusable file at the same path; the loop below then expects
    // the same recovery from all of them.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"text", [&] { write(path, "these are not the coins you are looking for\n"); }},
        {"garbled pages",
         [&] {
             {
                 auto store = openOk();
                 // About 80 KB of values, to fill well over the three pages asserted below.
                 for (int i = 0; i < 400; ++i)
                     store->setString("key" + std::to_string(i), std::string(200, 'x'));
             }
             // Moves everything from the write-ahead log into the main file, as the bytes are
             // edited there.
             sql("PRAGMA wal_checkpoint(TRUNCATE)");
             std::string bytes = contents(path);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Starts 16 bytes into the second page, so the first page with the file header and
             // schema stays whole and the file still looks like a database.
             for (std::size_t i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
             write(path, bytes);
         }},
        {"foreign table",
         [&] { sql("CREATE TABLE prefs(name TEXT, colour INTEGER); INSERT INTO prefs VALUES('a', 1)"); }},
        {"prefs without a primary key",
         [&] {
             // Without a primary key one key can hold two rows, here 4 and 1, and a read would
             // have no single answer.
             sql("CREATE TABLE prefs(key TEXT NOT NULL, kind TEXT NOT NULL, value NOT NULL); "
                 "INSERT INTO prefs VALUES('Level', 'int', 4), ('Level', 'int', 1)");
         }},
        {"prefs as a view",
         [&] { sql("CREATE VIEW prefs AS SELECT 'Level' AS key, 'int' AS kind, 4 AS value"); }},
        {"another program's database",
         [&] {
             sql("CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES(1, 'a')");
         }},
        {"a save with an extra table",
         [&] {
             // Creates a valid save and closes it at once, so the added table is the only thing
             // wrong with it.
             openOk();
             sql("CREATE TABLE notes(text TEXT)");
         }},
        {"a save cut short by one byte",
         [&] {
             {
                 auto store = openOk();
                 store->setInt("Level", 4);
                 store->setInt("Coin", 520);
             }
             sql("PRAGMA wal_checkpoint(TRUNCATE)");
             std::string bytes = contents(path);
             // The file is then no longer a whole number of pages long.
             bytes.pop_back();
             write(path, bytes);
             // Without the side files, the shortened main file is all that the open has to go on.
             fs::remove(path.string() + "-wal");
             fs::remove(path.string() + "-shm");
         }},
        {"a damaged key index",
         [&] {
             {
                 auto store = openOk();
                 store->setInt("Level", 4);
                 store->setInt("ShowLevel", 4);
             }
             sql("PRAGMA wal_checkpoint(TRUNCATE)");
             // Renames "Level" inside the index only: the quick check passes it, the full one does not.
             const auto root =
                 sql("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
             ASSERT_EQ(root.size(), 1u);
             // SQLite numbers pages from 1, so page 3 would start at byte 8192.
             const std::size_t page = 4096 * (std::stoul(root[0]) - 1);
             std::string bytes = contents(path);
             // Searching from the index's own page skips copies of the text in earlier pages; the
             // bound below makes sure the match has not run into a later one.
             const std::size_t at = bytes.find("Level", page);
             ASSERT_NE(at, std::string::npos);
             ASSERT_LT(at, page + 4096);
             // Turns "Level" into "Lavel" at the same length, so the page layout stays valid and
             // only the index and table disagree.
             bytes[at + 1] = 'a';
             write(path, bytes);
             ASSERT_EQ(sql("PRAGMA quick_check"), std::vector<std::string>{"ok"});
         }},
    };
    for (const auto& [name, makeFile] : cases) {
        SCOPED_TRACE(name);
        // The cases share one folder, and the count of one file moved aside holds only if earlier
        // ones are gone.
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        makeFile();
        // Read before the open, since a fresh save takes over this path afterwards.
        const std::string original = contents(path);

        auto opened = SqliteKeyValueStore::open(path);
        // Recovery still counts as opened; movedAsideTo is what tells the caller that the old save
        // was set aside.
        ASSERT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Opened) << opened.error;
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(opened.movedAsideTo, aside[0]);
        EXPECT_EQ(contents(aside[0]), original);
        // save.db.corrupt-YYYYMMDDTHHMMSSZ
        EXPECT_EQ(aside[0].filename().string().size(),
                  std::string("save.db.corrupt-20240101T000000Z").size());

        // This key was written in the garbled case, and nothing from the old file may leak into
        // the fresh save.
        EXPECT_EQ(opened.store->get("key1"), std::nullopt);
        EXPECT_TRUE(opened.store->setInt("Coin", 100));
        opened.store.reset();
        // The fresh save must itself be readable, so this open moves nothing more aside.
        auto reopened = openOk();
        EXPECT_EQ(reopened->get("Coin"), StoredValue{100});
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

// The stamp in the name counts whole seconds and both moves can fall within one, so the second
// must not overwrite the first.
TEST_F(SqliteKeyValueStoreTest, MovingAsideTwiceKeepsBothFiles) {
    write(path, "first broken save");
    ASSERT_TRUE(openOk());
    // Clears away the fresh save with its side files, so the second broken file does not sit next
    // to a log that belongs to another database.
    fs::remove(path);
    fs::remove(path.string() + "-wal");
    fs::remove(path.string() + "-shm");
    write(path, "second broken save");
    ASSERT_TRUE(openOk());
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // The contents are sorted because the test does not depend on which name came first.
    std::vector<std::string> kept = {contents(aside[0]), contents(aside[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first broken save", "second broken save"}));
}

TEST_F(SqliteKeyValueStoreTest, RowsThatDoNotHoldTheirKindReadAsMissing) {
    ASSERT_TRUE(openOk());
    // The table accepts these rows because the kinds are allowed ones and the value column has no
    // declared type. 4294967296 is 2 to the power of 32, too large for a 32-bit int.
    sql("INSERT INTO prefs VALUES('Text', 'int', 'abc'), ('Big', 'int', 4294967296), ('Real', 'int', 1.5), "
        "('Number', 'string', 42), ('Fine', 'int', 7)");
    auto store = openOk();
    EXPECT_EQ(store->get("Text"), std::nullopt);
    EXPECT_EQ(store->get("Big"), std::nullopt);
    EXPECT_EQ(store->get("Real"), std::nullopt);
    // A number under the string kind is still readable, as its text form.
    EXPECT_EQ(store->get("Number"), StoredValue{std::string("42")});
    EXPECT_EQ(store->get("Fine"), StoredValue{7});
    // Writing the key again repairs the row.
    EXPECT_TRUE(store->setInt("Text", 3));
    EXPECT_EQ(store->get("Text"), StoredValue{3});
}

}  // namespace
}  // namespace atelier
