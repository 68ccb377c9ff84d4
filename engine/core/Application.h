#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// The application and the device it runs on. Values come from the process
// and the command line; tests and the window layer may override them.
class Application {
public:
    // System language as an English name: English, ChineseSimplified,
    // ChineseTraditional, Japanese, Korean, Arabic, ... (from the locale
    // environment, LC_ALL / LC_MESSAGES / LANG; "--language" overrides).
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string language);  // command line, tests
    static std::string LanguageFromLocale(const std::string& locale);
    // Every name systemLanguage() can give; KnownLanguage matches one
    // regardless of case and returns its spelling, nothing when unknown.
    static const std::vector<std::string>& KnownLanguages();
    static std::optional<std::string> KnownLanguage(const std::string& name);

    static std::string version();
    static std::string identifier();  // bundle identifier
    static std::string productName();
    static RuntimePlatform platform();
    static std::string platformName();
    static bool isEditor() { return false; }
    static bool isMobilePlatform();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string streamingAssetsPath();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Opens a link through the installed handler; the default only logs.
    static void OpenURL(const std::string& url);
    static void SetOpenURLHandler(std::function<void(const std::string&)> handler);

    // Asks the running engine to quit at the end of the frame.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
    static bool quitRequested();
    static void ResetForTests();
};

// Device facts.
class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceUniqueIdentifier();  // generated once, kept in the data folder
    static std::string operatingSystem();
    static void SetDeviceUniqueIdentifierForTests(std::string id);
};

}  // namespace engine
