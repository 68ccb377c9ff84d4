#pragma once
#include <filesystem>
#include <string>

namespace engine {

// An exclusive, advisory lock on a folder, held for the object's lifetime
// (released on destruction, and by the system when the process dies). The
// folder itself is locked, so a read-only folder can be locked too. A second
// lock on the same folder fails, from this process or another one.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result { Locked, Busy, Failed };
    // Busy: someone else holds the lock. Failed: the folder cannot be opened
    // (the reason goes to `error` when given).
    Result Acquire(const std::filesystem::path& folder, std::string* error = nullptr);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
