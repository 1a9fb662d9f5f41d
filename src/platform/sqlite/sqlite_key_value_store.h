#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/key_value_store.h"

namespace atelier {

// The save file: one SQLite database with one table that tools and checks can read,
//   prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','string')), value NOT NULL)
// in WAL mode with synchronous=FULL; every write (and every setAll) is its own committed transaction, so
// a change is on disk when the call returns and survives the process being killed right after.
class SqliteKeyValueStore : public IKeyValueStore {
  public:
    enum class Outcome {
        Opened,
        InUse,   // another running game holds the save file
        Failed,  // the file cannot be opened or created (a directory, no permission, read-only, ...)
    };
    struct OpenResult {
        Outcome outcome = Outcome::Failed;
        std::unique_ptr<SqliteKeyValueStore> store;
        std::string error;  // a message for the player, naming the file
        // Set when the file was not a readable save and was moved aside: where it went.
        std::filesystem::path movedAsideTo;
    };

    // Opens or creates the save at `path` (parent folders are created) and locks the file itself for
    // this process, so that no other game runs on it through another name or link. A file that is not
    // a database, fails the full integrity check, or holds anything but the save's `prefs` table is
    // moved aside as "<path>.corrupt-<UTC time>" (never overwritten or deleted) and a
    // fresh save takes its place.
    static OpenResult open(const std::filesystem::path& path);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::optional<StoredValue> get(std::string_view key) const override;
    bool setInt(std::string_view key, std::int32_t value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool setAll(std::span<const StoredWrite> writes) override;

    const std::filesystem::path& path() const;

  private:
    struct Impl;
    explicit SqliteKeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
