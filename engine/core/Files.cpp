/*
 * Reads, writes, lists and deletes files, turning most failures into a log line and an empty or
 * false result. Writes go through one routine that fills a temporary file beside the target and
 * renames it into place, so a reader finds the old content or the new, not a mixture. Reads and
 * listings each share a template that the public methods call with a container type or a filter.
 * The data folder path is shared state behind a mutex, and its folder is created when the path is
 * asked for.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The mutex covers path and created together, since created speaks only about the current path.
// This state is separate from the path kept by Application, and setting one does not change the
// other.
struct DataPathState {
    std::mutex mutex;
    fs::path path;
    bool created = false;
};

DataPathState& DataPath() {
    static DataPathState state;
    return state;
}

// MOTO_DATA_DIR is used exactly as given, while the shared locations get a "moto" folder of their
// own: XDG_DATA_HOME=/data gives "/data/moto".
fs::path DefaultDataPath() {
    if (const char* env = std::getenv("MOTO_DATA_DIR"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "moto";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/moto";
    return fs::path("moto-data");
}

std::string Quote(const fs::path& p) { return "\"" + p.string() + "\""; }

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `size` bytes to `fd`, retrying on short writes and EINTR.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncDirectory(const fs::path& dir) {
    // A bare file name such as "save.json" has an empty parent, which stands for the current
    // folder.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The order is write, fsync, close, rename, then sync the folder. Renaming before the data is on
// disk could leave an empty or partial file under the final name after a crash.
bool AtomicWrite(const fs::path& file, const char* data, size_t size) {
    // The second test catches paths that end in a slash, such as "saves/".
    if (file.empty() || file.filename().empty()) {
        Debug::LogError("Files: cannot write to an empty file name");
        return false;
    }
    std::error_code ec;
    const fs::path parent = file.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            Debug::LogError("Files: cannot create folder " + Quote(parent) + ": " + ec.message());
            return false;
        }
    }
    // The temporary file has to be in the target's own folder, because rename does not work across
    // file systems.
    const fs::path temp = Files::TempPathNextTo(file);
    // O_EXCL makes this fail when the name already exists, so another writer's temporary file is
    // not reused.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError("Files: cannot create " + Quote(temp) + ": " + ErrnoText());
        return false;
    }
    // A failed write skips fsync, so errno still belongs to the call that failed when it is read
    // on the next line.
    bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    std::string reason = ok ? std::string() : ErrnoText();
    // close can report a delayed write error. It runs in either case so the descriptor is not
    // leaked, and an earlier reason is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Debug::LogError("Files: cannot write " + Quote(file) + ": " + reason);
        return false;
    }
    // The rename itself lasts through a crash only once the folder is synced. A failure here is
    // not reported, as the new content is already in place.
    SyncDirectory(parent);
    return true;
}

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& file) {
    std::error_code ec;
    // A missing file is a normal answer and is not logged, unlike the failures below.
    if (!fs::exists(file, ec)) return std::nullopt;
    if (!fs::is_regular_file(file, ec)) {
        Debug::LogError("Files: not a file: " + Quote(file));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Files: cannot open " + Quote(file));
        return std::nullopt;
    }
    Container out;
    char buffer[64 * 1024];
    // The last block is usually short, which makes read fail while gcount is still positive. A
    // file of 70000 bytes arrives as 65536 and then 4464, and the next pass reads 0 and ends the
    // loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.insert(out.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end sets the fail and eof bits too, so only bad() marks a real read error.
    if (in.bad()) {
        Debug::LogError("Files: cannot read " + Quote(file));
        return std::nullopt;
    }
    return out;
}

template <typename Pred>
std::vector<fs::path> ListChildren(const fs::path& dir, Pred keep) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    // The error_code forms end the loop on failure where the plain ones would throw. Entries
    // gathered up to then are still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (keep(*it)) out.push_back(it->path());
    }
    if (ec) Debug::LogError("Files: cannot list " + Quote(dir) + ": " + ec.message());
    // Directory order is unspecified, so sorting makes results repeatable. Names compare as text,
    // which puts "level10" before "level9".
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return out;
}

}  // namespace

void Files::SetPersistentDataPath(const fs::path& path) {
    DataPathState& s = DataPath();
    std::lock_guard lock(s.mutex);
    s.path = path;
    // Makes the next PersistentDataPath call create the new folder.
    s.created = false;
}

fs::path Files::PersistentDataPath() {
    DataPathState& s = DataPath();
    std::lock_guard lock(s.mutex);
    if (s.path.empty()) s.path = DefaultDataPath();
    if (!s.created) {
        std::error_code ec;
        fs::create_directories(s.path, ec);
        if (ec) Debug::LogError("Files: cannot create the data folder " + Quote(s.path) + ": " + ec.message());
        // Stays false after a failure, so the next call tries again. The path is returned either
        // way.
        s.created = !ec;
    }
    return s.path;
}

fs::path Files::StreamingAssetsPath() { return AssetPaths::PrimaryRoot() / "StreamingAssets"; }

std::optional<fs::path> Files::SafeJoin(const fs::path& base, std::string_view relative) {
    if (!AssetPaths::IsSafeRelative(relative)) {
        // Cut to 120 characters, with NULs replaced, to keep the log line short and readable.
        std::string shown(relative.substr(0, 120));
        std::replace(shown.begin(), shown.end(), '\0', '?');
        Debug::LogError("Files: refused unsafe path \"" + shown + "\"");
        return std::nullopt;
    }
    return base / fs::u8path(relative);
}

bool Files::CreateDirectory(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        Debug::LogError("Files: cannot create folder " + Quote(dir) + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::ReadText(const fs::path& file) { return ReadWhole<std::string>(file); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const fs::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

bool Files::WriteText(const fs::path& file, std::string_view text) {
    return AtomicWrite(file, text.data(), text.size());
}

bool Files::WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    return AtomicWrite(file, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone is still found and
    // removed. A path that does not exist counts as deleted.
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    fs::remove(path, ec);
    if (ec) {
        Debug::LogError("Files: cannot delete " + Quote(path) + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::DeleteDirectory(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(dir, ec))) return true;
    // Removes the contents as well. A symbolic link is removed as a link, without following it to
    // its target.
    fs::remove_all(dir, ec);
    if (ec) {
        Debug::LogError("Files: cannot delete folder " + Quote(dir) + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<fs::path> Files::ListDirectories(const fs::path& dir) {
    return ListChildren(dir, [](const fs::directory_entry& e) {
        std::error_code ec;
        return e.is_directory(ec);
    });
}

std::vector<fs::path> Files::ListFiles(const fs::path& dir, std::string_view pattern) {
    return ListChildren(dir, [pattern](const fs::directory_entry& e) {
        std::error_code ec;
        return e.is_regular_file(ec) && MatchesPattern(e.path().filename().string(), pattern);
    });
}

// The whole name must match; "?" takes one character and "*" any run, including none. For "abab"
// and "*ab", the first "ab" uses up the pattern with text left over, so the star is widened until
// the second "ab" ends the name.
bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative glob with one back-track point for the last '*'.
    size_t n = 0, p = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last star take one more character and restarts just after it. Earlier stars
            // need no retry, because the parts between them already matched as early as possible.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The loop above skips trailing stars, which may match nothing; other leftover pattern
    // characters mean the name was too short.
    return p == pattern.size();
}

// The serial separates calls within a process, the process id separates running processes, and the
// random seed covers a reused id. For "save.json" and process 4660 the name starts with
// ".save.json.tmp-1234-", since the numbers are in hex. It ends in the serial, so a pattern such
// as "*.json" does not pick it up.
fs::path Files::TempPathNextTo(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const unsigned serial = counter.fetch_add(1);
    std::ostringstream name;
    name << '.' << file.filename().string() << ".tmp-" << std::hex << ::getpid() << '-' << seed << '-' << serial;
    return file.parent_path() / name.str();
}

}  // namespace engine
