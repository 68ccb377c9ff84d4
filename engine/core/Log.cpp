/*
 * Sends each log line to stderr, an optional file and registered listeners. The short log calls
 * end in Write, which works on one shared LogState under its mutex and calls the listeners after
 * releasing it. LogCapture is such a listener: it registers on construction, gathers lines in a
 * shared buffer and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool verbose = false;
    bool quiet = false;
    int nextId = 1;
    std::map<int, Debug::Listener> listeners;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Debug: return "[debug] ";
        case LogType::Log: return "[info] ";
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        case LogType::Exception: return "[exception] ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        // A debug line is dropped early only if no listener exists; listeners receive it even when
        // verbose is off.
        if (type == LogType::Debug && !s.verbose && s.listeners.empty()) return;
        std::string line = std::string(Prefix(type)) + std::string(message);
        if (type != LogType::Debug || s.verbose) {
            if (!s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
            // Flushed line by line, so the last lines before a crash are not left in the stream's
            // buffer.
            if (s.file.is_open()) s.file << line << '\n' << std::flush;
        }
        // Listeners are copied here and called after the lock is released, since the mutex is not
        // recursive and a listener may log or remove itself. A listener removed meanwhile by
        // another thread can therefore still get one more call.
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    std::string text(message);
    for (auto& l : listeners) l(type, text);
}

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }
void Debug::LogException(std::string_view m) { Write(LogType::Exception, m); }
void Debug::LogVerbose(std::string_view m) { Write(LogType::Debug, m); }

bool Debug::SetLogFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new path is tried, so a failure leaves no log file at all.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    // An error here is not reported by itself; it shows when the open below fails.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Cleared so that a stale code from an earlier call is not reported as the reason.
    errno = 0;
    s.file.open(path, std::ios::app);
    if (s.file.is_open()) return true;
    // Said once here, even when quiet: every later line goes to stderr only.
    const int why = errno;
    // Printed directly because Write would lock the mutex this function already holds.
    std::fprintf(stderr, "[error] the log file %s cannot be written (%s); the log goes to stderr only\n",
                 path.c_str(), why ? std::strerror(why) : "cannot open it");
    s.file.clear();
    return false;
}

void Debug::SetVerbose(bool verbose) {
    std::lock_guard lock(State().mutex);
    State().verbose = verbose;
}

void Debug::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

int Debug::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids rise from 1 and are not handed out again after removal; the map calls listeners in order
    // of registration.
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Debug::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

struct LogCapture::Impl {
    // Needed besides the log's own mutex, because listeners run outside it and several threads may
    // append at once.
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : impl_(std::make_shared<Impl>()) {
    auto impl = impl_;
    // The lambda holds its own share of Impl instead of `this`, so a call still under way when the
    // LogCapture is destroyed writes to a living buffer.
    id_ = Debug::AddListener([impl](LogType, const std::string& line) {
        std::lock_guard lock(impl->mutex);
        impl->lines.push_back(line);
    });
}

LogCapture::~LogCapture() { Debug::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(impl_->mutex);
    int n = 0;
    for (const auto& l : impl_->lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::All() const {
    std::lock_guard lock(impl_->mutex);
    std::string all;
    for (const auto& l : impl_->lines) all += l + "\n";
    return all;
}

void LogCapture::Clear() {
    std::lock_guard lock(impl_->mutex);
    impl_->lines.clear();
}

}  // namespace engine
