#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Debug, Log, Warning, Error, Exception };

// The engine log: stderr plus an optional file in the player's data folder.
// Thread-safe; the ad client and other service threads log through it too.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void LogVerbose(std::string_view message);  // debug level, hidden unless verbose
    static void Write(LogType type, std::string_view message);

    // Appends every later line to `path` (empty: no file). False, after one
    // line on stderr that says so, when the file cannot be opened.
    static bool SetLogFile(const std::filesystem::path& path);
    static void SetVerbose(bool verbose);
    static void SetQuiet(bool quiet);  // no stderr echo (the file and listeners still get it)

    // Listeners see every line (tests capture the log through this).
    using Listener = std::function<void(LogType, const std::string&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Captures the log for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    std::string All() const;
    void Clear();

private:
    int id_ = 0;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
