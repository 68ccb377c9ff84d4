#include "data/state/GameManager.h"

#include <charconv>
#include <optional>
#include <vector>

#include "base/PlatformBridge.h"
#include "base/SDKControllerBase.h"
#include "base/TovuApplication.h"
#include "data/config/MainTemplate.h"
#include "data/config/StringTemplate.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

struct ManagerState {
    bool initialized = false;
    std::string appTagMainKey = "1001";
    int appTagRegLv = -1;
    int64_t firstLaunchTicks = 0;
    std::shared_ptr<const MainTemplate> config;
    bool needRealNameVerified = false;
    engine::Event<> realNameVerifiedStateChanged;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

std::vector<std::string> SplitDash(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('-', start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<int64_t> ParseTicks(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void GameManager::Init() {
    ManagerState& s = State();
    TovuApplication* bridge = PlatformBridge::Instance();
    if (!bridge) engine::Debug::LogError("GameManager.Init: no application bridge; the app tag is empty");
    const std::string appTag = bridge ? bridge->appTag() : std::string();
    const std::vector<std::string> pieces = SplitDash(appTag);
    s.appTagMainKey = pieces[0];
    if (pieces.size() == 2 && pieces[1] == "tt2") s.appTagRegLv = 2;
    if (pieces.size() == 2 && pieces[1] == "tt3") s.appTagRegLv = 3;

    constexpr const char* kFirstLaunch = "firstLaunchTicks";
    if (!SDKControllerBase::HasKey(kFirstLaunch)) {
        SDKControllerBase::SetString(kFirstLaunch, std::to_string(engine::LocalClock::NowTicks()));
        engine::PlayerPrefs::Save();
    }
    const std::string stored = SDKControllerBase::GetString(kFirstLaunch);
    if (auto ticks = ParseTicks(stored)) {
        s.firstLaunchTicks = *ticks;
    } else {
        engine::Debug::LogError("GameManager: stored firstLaunchTicks \"" + stored +
                                "\" is not a decimal number; this start counts as the first");
        s.firstLaunchTicks = engine::LocalClock::NowTicks();
    }

    s.config = MainTemplate::Tem(s.appTagMainKey);
    if (!s.config) {
        const auto rows = MainTemplate::Lis();
        if (!rows.empty()) s.config = rows.front();
    }
    if (!s.config) engine::Debug::LogError("GameManager: the MainTemplate table has no rows");
    s.initialized = true;
}

bool GameManager::initialized() { return State().initialized; }
const std::string& GameManager::appTagMainKey() { return State().appTagMainKey; }
int GameManager::appTagRegLv() { return State().appTagRegLv; }
int64_t GameManager::firstLaunchTicks() { return State().firstLaunchTicks; }
std::shared_ptr<const MainTemplate> GameManager::config() { return State().config; }

bool GameManager::needRealNameVerified() { return State().needRealNameVerified; }

void GameManager::SetNeedRealNameVerified(bool value) {
    State().needRealNameVerified = value;
    State().realNameVerifiedStateChanged.Invoke();
}

engine::Event<>& GameManager::realNameVerifiedStateChanged() { return State().realNameVerifiedStateChanged; }

// GetText and the other texts: GameManagerText.cpp.

void GameManager::ShowBanner() {
    if (TovuApplication* bridge = PlatformBridge::Instance()) bridge->HideBanner();
}

void GameManager::ResetForTests() {
    ManagerState& s = State();
    s.realNameVerifiedStateChanged.Clear();
    s.initialized = false;
    s.appTagMainKey = "1001";
    s.appTagRegLv = -1;
    s.firstLaunchTicks = 0;
    s.config.reset();
    s.needRealNameVerified = false;
}
