#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace atelier {

// An exclusive advisory lock on a file (flock), held until the object is destroyed or the process
// ends, however it ends. Two games on one save file would overwrite each other's coins; the second
// one asks for the lock, is refused, and stops. The lock belongs to the file, not to its name: a
// symbolic or hard link to a locked file finds it locked, and a file renamed keeps its lock.
class FileLock {
  public:
    enum class Outcome { Acquired, HeldElsewhere, Failed };
    struct Result;

    // Creates the file when missing and takes the lock without waiting; the lock is taken again when the
    // file was replaced at the path in between. The file is never removed: removing a locked file
    // lets a third process lock a fresh one while the first still holds the old.
    static Result acquire(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

struct FileLock::Result {
    Outcome outcome = Outcome::Failed;
    std::optional<FileLock> lock;
    std::string error;  // for Failed: why the lock file could not be opened or locked
};

}  // namespace atelier
