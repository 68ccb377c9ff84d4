/*
 * Brings up the process-wide game state and gives access to its basic fields, all kept in the one
 * GameManagerState object. Init reads the app tag, picks the configuration row with it, restores
 * the stored times and then builds the ad limits. Missing or unreadable input is logged and
 * replaced by a fallback, so start-up carries on. Init has to run before the accessors return real
 * values, and again after ResetForTests.
 */
#include "data/state/GameManager.h"
#include "data/state/GameManagerState.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "base/PlatformBridge.h"
#include "base/SDKControllerBase.h"
#include "base/TovuApplication.h"
#include "data/config/MainTemplate.h"
#include "data/config/SigninTemplate.h"
#include "data/config/StringTemplate.h"
#include "framework/ABTestManager.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

GameManagerState& State() { return GameManagerState::Get(); }

// Returns at least one piece, even for an empty text, so pieces[0] in Init exists without a check.
// Empty pieces are kept: "a-" gives "a" and "".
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

// Accepts a value only if the whole text is a decimal number that fits 64 bits. "12a", " 12", an
// empty text and an overflowing number all give nothing.
std::optional<int64_t> ParseTicks(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void GameManager::Init() {
    GameManagerState& s = State();
    TovuApplication* bridge = PlatformBridge::Instance();
    if (!bridge) engine::Debug::LogError("GameManager.Init: no application bridge; the app tag is empty");
    const std::string appTag = bridge ? bridge->appTag() : std::string();
    const std::vector<std::string> pieces = SplitDash(appTag);
    s.appTagMainKey = pieces[0];
    // A tag such as "1001-tt2" gives main key "1001" and level 2. Any other suffix, or a third
    // piece, leaves the level as it was.
    if (pieces.size() == 2 && pieces[1] == "tt2") s.appTagRegLv = 2;
    if (pieces.size() == 2 && pieces[1] == "tt3") s.appTagRegLv = 3;

    constexpr const char* kFirstLaunch = "firstLaunchTicks";
    // Written on the first start only; later starts must keep the old value, or the player would
    // count as new each time.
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
        // The fallback lives in memory only; the unreadable text stays in the store, so the next
        // start logs it again.
        s.firstLaunchTicks = engine::LocalClock::NowTicks();
    }

    ABTestManager::SetWithWeights({4, 1, 1, 1, 1});

    s.config = MainTemplate::Tem(s.appTagMainKey);
    // A tag without a row of its own falls back to the first row of the table.
    if (!s.config) {
        const auto rows = MainTemplate::Lis();
        if (!rows.empty()) s.config = rows.front();
    }
    if (!s.config) engine::Debug::LogError("GameManager: the MainTemplate table has no rows");
    // Set even when no row was found, so initialized() does not prove that config() is non-null.
    s.initialized = true;

    // The default "0" parses as a number, so a player who never signed in takes the normal branch
    // and nothing is logged.
    const std::string nextSignin = SDKControllerBase::GetString("__next_signin_time__", "0");
    if (auto seconds = ParseTicks(nextSignin)) {
        s.sNextSigninTime = *seconds;
    } else {
        engine::Debug::LogError("GameManager: stored __next_signin_time__ \"" + nextSignin +
                                "\" is not a decimal number; signing in is allowed now");
        s.sNextSigninTime = 0;
    }
    const int signinRows = static_cast<int>(SigninTemplate::Lis().size());
    // Keeps the count within the table if it has become shorter: a stored 9 with 7 rows becomes 7.
    s.sSigninTimes = std::clamp(SDKControllerBase::GetInt("__signin__times__", 0), 0, signinRows);

    // Builds the limits at once, so they exist before remote values arrive; the handler below
    // rebuilds them when they do.
    InitAdsControlInformation();
    if (bridge) {
        // Dropping the previous handlers first keeps a repeated Init from subscribing twice, which
        // would run each handler twice per event.
        bridge->onGetRemoteParamsCompleted.Remove(s.remoteParamsToken);
        bridge->onADWasClicked.Remove(s.adClickedToken);
        s.remoteParamsToken = bridge->onGetRemoteParamsCompleted.Add([] { InitAdsControlInformation(); });
        s.adClickedToken = bridge->onADWasClicked.Add([] { OnADWasClicked(); });
    }
    Track("gt_init_info");
}

bool GameManager::initialized() { return State().initialized; }
const std::string& GameManager::appTagMainKey() { return State().appTagMainKey; }
int GameManager::appTagRegLv() { return State().appTagRegLv; }
int64_t GameManager::firstLaunchTicks() { return State().firstLaunchTicks; }
std::shared_ptr<const MainTemplate> GameManager::config() { return State().config; }

bool GameManager::needRealNameVerified() { return State().needRealNameVerified; }

// The event is raised on every call, even when the value stays the same.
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
    GameManagerState& s = State();
    // The bridge's handlers go with the bridge; a new Init subscribes afresh.
    s.realNameVerifiedStateChanged.Clear();
    s.onSignin.Clear();
    // Also forgets the bridge tokens, so a later Init can't remove handlers added before this
    // reset.
    s = GameManagerState{};
}
