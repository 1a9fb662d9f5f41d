#include "platform/store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace atelier {

namespace {

// Whether `path` still names the file open as `fd`: it may have been renamed away between the open and
// the lock, and a lock on a file no longer at the path guards nothing.
bool stillAtPath(int fd, const std::filesystem::path& path) {
    struct stat open {
    }, named{};
    if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

FileLock::Result FileLock::acquire(const std::filesystem::path& path) {
    Result result;
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Close-on-exec: a program the game starts must not keep the file locked after the game ends.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            result.error = "cannot open " + path.string() + ": " + std::strerror(errno);
            return result;
        }
        int rc;
        do rc = ::flock(fd, LOCK_EX | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int why = errno;
            ::close(fd);
            if (why == EWOULDBLOCK) {
                result.outcome = Outcome::HeldElsewhere;
            } else {
                result.error = "cannot lock " + path.string() + ": " + std::strerror(why);
            }
            return result;
        }
        if (!stillAtPath(fd, path)) {
            ::close(fd);
            continue;
        }
        result.outcome = Outcome::Acquired;
        result.lock = FileLock(fd);
        return result;
    }
    result.error = "cannot lock " + path.string() + ": it keeps being replaced";
    return result;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the only descriptor of the open file releases the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace atelier
