/*
 * Holds an flock on a folder for as long as its descriptor stays open. fd_ is the whole state,
 * with -1 for "not held": Acquire sets it, a move hands it over, and Release closes it.
 */
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    // Dropped first, as a new descriptor on the same folder would conflict with the one already
    // held. A failed Acquire therefore leaves no lock.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return Result::Failed;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        // LOCK_NB makes flock return this at once when another descriptor holds the lock.
        if (why == EWOULDBLOCK) return Result::Busy;
        if (error) *error = std::strerror(why);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace engine
