#include "platform/sqlite/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/store/file_lock.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','string')), "
    "value NOT NULL)";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// A writer that cannot get in at once (a sqlite3 shell reading the save) waits this long.
constexpr int kBusyTimeoutMs = 2000;

// Binds text, never NULL: an empty view may carry no pointer, which SQLite would take for NULL.
void bindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What trying to use a file as our save came to.
struct Attempt {
    enum class Kind { Ok, Unreadable, Error } kind = Kind::Error;
    Db db;
    std::string reason;
};

Attempt unreadable(std::string reason) {
    return {Attempt::Kind::Unreadable, nullptr, std::move(reason)};
}
Attempt failure(std::string reason) {
    return {Attempt::Kind::Error, nullptr, std::move(reason)};
}

// Runs one statement to its end; returns the SQLite code and the first column of the first row.
int runStatement(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (first && firstValue) {
            const auto* text = sqlite3_column_text(statement.get(), 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Rows of a query, the columns of each joined by "|"; none when it cannot run.
std::vector<std::string> rowsOf(sqlite3* db, const char* sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return rows;
    Statement statement(raw);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            const auto* text = sqlite3_column_text(statement.get(), i);
            row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Why the file's schema is not the save's, or none when it is the save's (or still empty). Only the
// prefs table and its key index may be there, and the table must have exactly the save's columns
// with the key as primary key: anything else is another program's database, or a damaged one.
std::optional<std::string> foreignSchema(sqlite3* db) {
    const auto objects = rowsOf(db, "SELECT type, name FROM sqlite_schema ORDER BY type, name");
    if (objects.empty()) return std::nullopt;
    for (const std::string& object : objects)
        if (object != "table|prefs" && object != "index|sqlite_autoindex_prefs_1")
            return "it holds " + object.substr(0, object.find('|')) + " \"" +
                   object.substr(object.find('|') + 1) + "\", which is not part of a save";
    // name|type|notnull|pk of each column, in order.
    const auto columns =
        rowsOf(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs')");
    const std::vector<std::string> expected = {"key|TEXT|1|1", "kind|TEXT|1|0", "value||1|0"};
    if (columns != expected) return std::string("its prefs table is not a table of saved values");
    return std::nullopt;
}

Attempt tryOpen(const fs::path& path) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int openRc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (openRc != SQLITE_OK) {
        return failure(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(openRc));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return failure("the file is read-only");

    auto check = [&](int rc, const char* what) -> std::optional<Attempt> {
        if (rc == SQLITE_OK) return std::nullopt;
        std::string reason = std::string(what) + ": " + sqlite3_errmsg(db.get());
        if (isCorruption(rc)) return unreadable(std::move(reason));
        return failure(std::move(reason));
    };
    // Look before changing anything: a file that turns out not to be our save is moved aside as it was.
    std::string integrity;
    // The full check: the quick one does not compare the indexes with the table, and a save whose key
    // index has lost rows plays on with duplicate keys.
    if (auto bad =
            check(runStatement(db.get(), "PRAGMA integrity_check(20)", &integrity), "checking the file"))
        return std::move(*bad);
    if (integrity != "ok") {
        // One log line: the check's report runs over several.
        std::replace(integrity.begin(), integrity.end(), '\n', ' ');
        constexpr std::size_t kLongest = 160;
        if (integrity.size() > kLongest) integrity = integrity.substr(0, kLongest) + "...";
        return unreadable("integrity check says: " + integrity);
    }
    if (auto foreign = foreignSchema(db.get())) return unreadable(std::move(*foreign));

    std::string mode;
    if (auto bad = check(runStatement(db.get(), "PRAGMA journal_mode=WAL", &mode), "setting the journal"))
        return std::move(*bad);
    if (mode != "wal") spdlog::warn("save file {}: journal mode is {}, not wal", path.string(), mode);
    if (auto bad = check(runStatement(db.get(), "PRAGMA synchronous=FULL"), "setting synchronous writes"))
        return std::move(*bad);
    if (auto bad = check(runStatement(db.get(), kCreateTable), "creating the prefs table"))
        return std::move(*bad);
    return {Attempt::Kind::Ok, std::move(db), {}};
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the save and its journal files aside under a name no file has yet. Returns the new name of the
// save, or an error.
std::optional<fs::path> moveAside(const fs::path& path, std::string* error) {
    const std::string base = path.string() + ".corrupt-" + utcStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        *error = "cannot move it aside to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    // The journal files go with it: left behind, SQLite would replay an old journal into the new save.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path journal = path.string() + suffix;
        if (fs::exists(journal, ec)) fs::rename(journal, target.string() + suffix, ec);
        if (ec) {
            *error = "moved it aside to " + target.string() + " but cannot move " + journal.string() + ": " +
                     ec.message();
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace

struct SqliteKeyValueStore::Impl {
    fs::path path;
    FileLock lock;
    Db db;
    Statement select;
    Statement upsert;

    bool write(std::string_view key, const char* kind, auto bindValue) {
        sqlite3_stmt* s = upsert.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        bindText(s, 1, key);
        sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
        bindValue(s);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc == SQLITE_DONE) return true;
        spdlog::error("could not save \"{}\" to {}: {}", key, path.string(), sqlite3_errmsg(db.get()));
        return false;
    }
};

namespace {

constexpr const char* kInUse =
    " is in use by another running game; close that game first, or pass another --save FILE";

// Locks the save file itself, so that a link to it (symbolic or hard) finds it locked too. SQLite's own
// locks are of another kind (fcntl) and do not meet this one. The lock's descriptor is only closed
// once SQLite has let go of the file: closing any descriptor of a file drops the process's fcntl locks
// on it.
std::optional<FileLock> lockSave(const fs::path& path, SqliteKeyValueStore::OpenResult& result) {
    FileLock::Result locked = FileLock::acquire(path);
    if (locked.outcome == FileLock::Outcome::HeldElsewhere) {
        result.outcome = SqliteKeyValueStore::Outcome::InUse;
        result.error = "the save file " + path.string() + kInUse;
        return std::nullopt;
    }
    if (locked.outcome != FileLock::Outcome::Acquired) {
        result.error = "cannot use the save file: " + locked.error;
        return std::nullopt;
    }
    return std::move(locked.lock);
}

// The save's path with symbolic links resolved: a save reached through a link is moved aside where it
// really is, with its journal files beside it.
std::optional<fs::path> resolvedPath(const fs::path& requested, std::string* error) {
    std::error_code ec;
    // An absolute path can never be taken for one of SQLite's "file:" names.
    fs::path path = fs::absolute(requested, ec);
    if (!ec) path = fs::weakly_canonical(path, ec);
    if (ec) {
        *error = "cannot use the save file " + requested.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        *error = "cannot create the folder of the save file " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    return path;
}

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::open(const fs::path& requested) {
    OpenResult result;
    const auto resolved = resolvedPath(requested, &result.error);
    if (!resolved) return result;
    const fs::path& path = *resolved;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = "cannot open the save file " + path.string() + ": it is a folder";
        return result;
    }
    std::optional<FileLock> lock = lockSave(path, result);
    if (!lock) return result;

    Attempt attempt = tryOpen(path);
    if (attempt.kind == Attempt::Kind::Unreadable) {
        attempt.db.reset();  // SQLite lets go of the file before it moves
        std::string error;
        const auto moved = moveAside(path, &error);
        if (!moved) {
            result.error =
                "the save file " + path.string() + " is not readable (" + attempt.reason + ") and " + error;
            return result;
        }
        spdlog::warn("save file {} was not readable ({}); moved it to {} and starting with a fresh save",
                     path.string(), attempt.reason, moved->string());
        result.movedAsideTo = *moved;
        // The lock went with the old file; the fresh one at the path is locked before SQLite opens it.
        lock = lockSave(path, result);
        if (!lock) return result;
        attempt = tryOpen(path);
    }
    if (attempt.kind != Attempt::Kind::Ok) {
        result.error = "cannot open the save file " + path.string() + ": " + attempt.reason;
        return result;
    }

    auto impl = std::unique_ptr<Impl>(new Impl{path, std::move(*lock), std::move(attempt.db), {}, {}});
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(impl->db.get(), kSelect, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) ==
        SQLITE_OK)
        impl->select.reset(raw);
    raw = nullptr;
    if (sqlite3_prepare_v3(impl->db.get(), kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) ==
        SQLITE_OK)
        impl->upsert.reset(raw);
    if (!impl->select || !impl->upsert) {
        result.error = "cannot open the save file " + path.string() + ": " + sqlite3_errmsg(impl->db.get());
        return result;
    }
    result.outcome = Outcome::Opened;
    result.store = std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(std::move(impl)));
    return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

const fs::path& SqliteKeyValueStore::path() const {
    return impl_->path;
}

std::optional<StoredValue> SqliteKeyValueStore::get(std::string_view key) const {
    sqlite3_stmt* s = impl_->select.get();
    sqlite3_reset(s);
    bindText(s, 1, key);
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() { sqlite3_reset(s); }
    } reset{s};
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        spdlog::error("could not read \"{}\" from {}: {}", key, impl_->path.string(),
                      sqlite3_errmsg(impl_->db.get()));
        return std::nullopt;
    }
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    const std::string_view kind = kindText ? kindText : "";
    // The storage class first: asking for a conversion changes what sqlite3_column_type reports.
    const int type = sqlite3_column_type(s, 1);
    if (kind == "int") {
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(s, 1);
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max())
                return StoredValue{static_cast<std::int32_t>(number)};
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        spdlog::warn("saved value \"{}\" in {} is marked int but holds {}; reading it as missing", key,
                     impl_->path.string(), text ? text : "");
        return std::nullopt;
    }
    // Strings: text as stored; a number someone put there by hand reads as its text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    return StoredValue{std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)))};
}

bool SqliteKeyValueStore::setInt(std::string_view key, std::int32_t value) {
    return impl_->write(key, "int", [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

bool SqliteKeyValueStore::setString(std::string_view key, std::string_view value) {
    return impl_->write(key, "string", [value](sqlite3_stmt* s) { bindText(s, 3, value); });
}

bool SqliteKeyValueStore::setAll(std::span<const StoredWrite> writes) {
    sqlite3* db = impl_->db.get();
    if (runStatement(db, "BEGIN IMMEDIATE") != SQLITE_OK) {
        spdlog::error("could not start saving {} values to {}: {}", writes.size(), impl_->path.string(),
                      sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    for (const StoredWrite& write : writes) {
        if (const auto* number = std::get_if<std::int32_t>(&write.value))
            ok = setInt(write.key, *number);
        else
            ok = setString(write.key, std::get<std::string>(write.value));
        if (!ok) break;
    }
    if (ok && runStatement(db, "COMMIT") == SQLITE_OK) return true;
    spdlog::error("could not save {} values to {} together; none of them was kept", writes.size(),
                  impl_->path.string());
    runStatement(db, "ROLLBACK");
    return false;
}

}  // namespace atelier
