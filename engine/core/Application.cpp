/*
 * Answers questions about the running program and its machine from one process-wide state object.
 * Setters overwrite a field there; getters return it, and for language, data path and device
 * identifier an empty field makes the getter work out a value first. The device identifier is read
 * from a file under the data path and then cached, so a data path override has to come before the
 * first request for it. The state has no lock, so calls from several threads need ordering by the
 * caller.
 */
#include "engine/core/Application.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty string here means "not decided yet", and an empty function means no handler is
// installed.
struct AppState {
    std::string language;
    std::string dataPath;
    std::string deviceId;
    int targetFrameRate = -1;
    bool quitRequested = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<void(const std::string&)> openUrl;
    std::function<void()> quit;
};

// Built on the first call, so it also works from other static initialisers. Callers must take a
// reference, since edits to a copy would be lost.
AppState& State() {
    static AppState s;
    return s;
}

// Testing the first character treats a variable set to nothing as unset; otherwise the result
// would be "/moto" at the file system root. HOME=/home/user gives "/home/user/.local/share/moto".
// This only builds the text and creates no folder.
std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/moto";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/moto";
    return "moto-data";
}

// Locale prefixes and the language names they map to.
constexpr std::pair<const char*, const char*> kLocaleLanguages[] = {
    {"en", "English"},  {"ar", "Arabic"},  {"fa", "Farsi"},      {"fr", "French"},     {"de", "German"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"es", "Spanish"},
    {"it", "Italian"},  {"tr", "Turkish"}, {"th", "Thai"},       {"vi", "Vietnamese"}, {"id", "Indonesian"}};

// tolower is undefined for negative values, hence the cast to unsigned char before the call.
std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// "pt_BR.UTF-8" is lowered to "pt_br.utf-8", matches the prefix "pt" and gives "Portuguese". A
// locale with no match, such as "sv_SE", gives "English".
std::string Application::LanguageFromLocale(const std::string& locale) {
    const std::string l = Lower(locale);
    auto starts = [&](const char* p) { return l.rfind(p, 0) == 0; };
    // Chinese is handled before the table because one prefix leads to two names. The region or
    // script decides: "zh_Hant_HK" is traditional, while "zh_CN" and plain "zh" are simplified.
    if (starts("zh")) {
        if (l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
            l.find("hant") != std::string::npos || l.find("mo") != std::string::npos)
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (const auto& [prefix, name] : kLocaleLanguages)
        if (starts(prefix)) return name;
    return "English";
}

const std::vector<std::string>& Application::KnownLanguages() {
    static const std::vector<std::string> names = [] {
        // The two Chinese names are added by hand as the table has no entry for them. With its 15
        // rows the list holds 17 names.
        std::vector<std::string> out{"ChineseSimplified", "ChineseTraditional"};
        for (const auto& [prefix, name] : kLocaleLanguages) out.emplace_back(name);
        return out;
    }();
    return names;
}

// Both sides are lowered for the comparison but the listed spelling is returned, so "JAPANESE"
// gives "Japanese".
std::optional<std::string> Application::KnownLanguage(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const auto& known : KnownLanguages())
        if (Lower(known) == wanted) return known;
    return std::nullopt;
}

std::string Application::systemLanguage() {
    AppState& s = State();
    if (!s.language.empty()) return s.language;
    // This is the POSIX precedence for messages. The first variable that is set, and is not
    // exactly "C" or "POSIX", decides alone: "C.UTF-8" is passed on and ends as "English" without
    // a look at the later ones.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageFromLocale(v);
    }
    return "English";
}

void Application::SetSystemLanguage(std::string language) { State().language = std::move(language); }

std::string Application::version() { return "1.0.0"; }
std::string Application::identifier() { return "com.oruk.motoracer"; }
std::string Application::productName() { return "Moto Racer"; }
RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
std::string Application::platformName() { return "LinuxPlayer"; }
bool Application::isMobilePlatform() { return false; }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { State().reachability = r; }

std::string Application::persistentDataPath() {
    AppState& s = State();
    // Kept after the first read, so later changes to the environment have no effect. Setting an
    // empty path makes the next call work out the default again.
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

std::string Application::streamingAssetsPath() { return (AssetPaths::PrimaryRoot() / "StreamingAssets").string(); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

void Application::OpenURL(const std::string& url) {
    if (State().openUrl) {
        State().openUrl(url);
        return;
    }
    Debug::Log("OpenURL: " + url);
}

void Application::SetOpenURLHandler(std::function<void(const std::string&)> handler) {
    State().openUrl = std::move(handler);
}

void Application::Quit() {
    // Set before the handler runs, so a handler that asks quitRequested() already sees true.
    State().quitRequested = true;
    if (State().quit) State().quit();
}

void Application::SetQuitHandler(std::function<void()> handler) { State().quit = std::move(handler); }
bool Application::quitRequested() { return State().quitRequested; }

// Language, data path and device identifier keep their values here; a test that changes them has
// to put them back itself.
void Application::ResetForTests() {
    AppState& s = State();
    s.quitRequested = false;
    s.quit = nullptr;
    s.openUrl = nullptr;
    s.targetFrameRate = -1;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string SystemInfo::deviceModel() {
    utsname u{};
    if (uname(&u) == 0) return std::string("PC ") + u.machine;
    return "PC";
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
    return "Linux";
}

std::string SystemInfo::deviceUniqueIdentifier() {
    AppState& s = State();
    if (!s.deviceId.empty()) return s.deviceId;
    std::filesystem::path file = std::filesystem::path(Application::persistentDataPath()) / "device-id";
    std::ifstream in(file);
    std::string id;
    // getline drops the newline written below, so a kept identifier is exactly 32 characters. A
    // file of another length, such as one cut short, is replaced by a new identifier.
    if (in && std::getline(in, id) && id.size() == 32) {
        s.deviceId = id;
        return id;
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    id.clear();
    // 16 divides the range of a 32-bit random value evenly, so the digits are equally likely; 32
    // of them carry 128 bits.
    for (int i = 0; i < 32; ++i) id.push_back(hex[rd() % 16]);
    std::error_code ec;
    // The error code is not examined because a missing folder also makes the stream below fail,
    // which logs the warning.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out) Debug::LogWarning("SystemInfo: cannot keep the device identifier in " + file.string());
    // Cached even when the file could not be written, so the identifier stays the same for the
    // rest of this run.
    s.deviceId = id;
    return id;
}

void SystemInfo::SetDeviceUniqueIdentifierForTests(std::string id) { State().deviceId = std::move(id); }

}  // namespace engine
