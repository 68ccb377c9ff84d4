/*
 * Maps one number, the count of won normal levels, to a theme and level by walking the channel's
 * theme list and starting over after the last level. The constructor builds the list and restores
 * the count; CompleteGame and JumpToPreLevel change the count, store it and call RefreshData,
 * which derives the current fields again. Code that changes playTimes directly has to call
 * RefreshData too.
 */
#include "data/state/ThemeManager.h"

#include <array>
#include <utility>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ChallengeBossProgress.h"
#include "data/state/GameManager.h"
#include "data/state/PlayerGamingGradeData.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

constexpr const char* kPlayTimesKey = "gamePlayTimes";

std::string ChannelName() {
    // Existing does not create the application object; without one, a fixed channel still gives
    // the theme list a name to look up.
    const TovuApplication* bridge = PlatformBridge::Existing();
    const auto channel = bridge ? bridge->channel() : TovuApplication::Channel::saffrell_h5;
    return std::string(TovuApplication::ChannelName(channel));
}

void PassToNative(const std::string& key, const std::string& value) {
    if (TovuApplication* bridge = PlatformBridge::Existing()) bridge->SetKeyValue2NativeCode(key, value);
}

// The counted level events by play count before the win.
const TrackData::TrackType* LevelEvent(int playTimes) {
    using T = TrackData::TrackType;
    // The list has gaps, for example no entry for 9, and those counts yield null. The table is
    // static because callers receive a pointer into it.
    static const std::array<std::pair<int, T>, 16> table = {{
        {0, T::firstLevelUserCount},      {1, T::secondLevelUserCount},    {2, T::thirdLevelUserCount},
        {3, T::fourthLevelUserCount},     {4, T::fifthLevelUserCount},     {5, T::sixthLevelUserCount},
        {6, T::seventhLevelUserCount},    {7, T::eighthLevelUserCount},    {8, T::ninthLevelUserCount},
        {10, T::eleventhLevelUserCount},  {11, T::twelfthLevelUserCount},  {12, T::thirteenthLevelUserCount},
        {13, T::fourteenthLevelUserCount}, {14, T::fifteenthLevelUserCount}, {35, T::thirtySixthLevelUserCount},
        {47, T::fortyEighthLevelUserCount},
    }};
    for (const auto& [count, type] : table)
        if (count == playTimes) return &type;
    return nullptr;
}

// First-day milestones: the play count before the win and the level reached.
const char* DayLevelMilestone(int playTimes) {
    // A count of 8 before the win means nine levels won after it, so the tenth is the one reached;
    // the other cases follow the same plus two.
    switch (playTimes) {
        case 8: return "level_10th";
        case 13: return "level_15th";
        case 18: return "level_20th";
        case 26: return "level_28th";
        case 33: return "level_35th";
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<ThemeManager>& ThemeManager::Slot() {
    static std::unique_ptr<ThemeManager> instance;
    return instance;
}

ThemeManager& ThemeManager::Instance() {
    auto& slot = Slot();
    // The constructor is private, which rules out std::make_unique.
    if (!slot) slot.reset(new ThemeManager());
    return *slot;
}

void ThemeManager::ResetForTests() { Slot().reset(); }

ThemeManager::ThemeManager() {
    const auto config = GameManager::config();
    if (config && config->themes) {
        for (const auto& row : config->themes->ForChannel(ChannelName()))
            if (row) themes.push_back(std::make_shared<Theme>(row));
    } else {
        engine::Debug::LogError("ThemeManager: no theme list (the configuration row is not chosen)");
    }
    for (size_t i = 0; i < themes.size(); ++i) {
        // The modulo links the last theme to the first, and a single theme to itself. The links
        // are weak, so the ring does not keep itself alive.
        themes[i]->SetNext(themes[(i + 1) % themes.size()]);
        mTotalLevelCount += themes[i]->LevelCount();
    }
    if (mTotalLevelCount == 0) engine::Debug::LogError("ThemeManager: the theme list has no levels");
    playTimes = SDKControllerBase::GetInt(kPlayTimesKey, 0);
    // The native side gets the number of the level being played, counted from 1.
    PassToNative("play_lev", std::to_string(playTimes + 1));
    RefreshData();
}

int ThemeManager::cycleIndex() const { return mTotalLevelCount > 0 ? playTimes / mTotalLevelCount : 0; }

int ThemeManager::currentLevelfailedTimes() const {
    // The key contains the play count, so going back a level finds that level's earlier failures
    // again.
    return SDKControllerBase::GetInt("failedTimes_" + std::to_string(playTimes), 0);
}

void ThemeManager::SetCurrentLevelfailedTimes(int value) {
    SDKControllerBase::SetInt("failedTimes_" + std::to_string(playTimes), value);
    engine::PlayerPrefs::Save();
}

void ThemeManager::RefreshData() {
    if (mTotalLevelCount <= 0) {
        // Without levels both pointers are null, and users of them have to expect that.
        currentTheme.reset();
        currentLevel.reset();
        currentLevelIndexInTheme = 0;
        currentThemeIndexInThemeList = 0;
        return;
    }
    // With themes of 3 and 5 levels, play count 12 gives 12 % 8 = 4; the first theme takes off 3,
    // leaving index 1 in the second.
    int n = playTimes % mTotalLevelCount;
    // The remainder keeps the sign of a negative count, so -1 would give -1 and is moved to the
    // last level.
    if (n < 0) n += mTotalLevelCount;
    for (size_t p = 0; p < themes.size(); ++p) {
        currentThemeIndexInThemeList = static_cast<int>(p);
        const int count = themes[p]->LevelCount();
        if (n < count) {
            currentTheme = themes[p];
            currentLevel = themes[p]->templateRow()->levelList[static_cast<size_t>(n)];
            currentLevelIndexInTheme = n;
            return;
        }
        // Runs for each theme passed on the way, so every refresh repeats the call for the same
        // themes.
        ChallengeBossProgress::UnlockBoss(static_cast<int>(p), 0);
        n -= count;
    }
}

void ThemeManager::TrackCompletion() const {
    if (GameManager::isPlayIn24hours()) {
        if (const char* milestone = DayLevelMilestone(playTimes))
            GameManager::TrackWithEventToken("gt_day_level", milestone);
    }
    engine::Debug::Log(std::to_string(playTimes));
    if (const TrackData::TrackType* event = LevelEvent(playTimes)) SDKControllerBase::Track(*event);
}

void ThemeManager::CompleteGame() {
    // Has to come before the increment: both milestone tables are keyed by the count before the
    // win.
    TrackCompletion();
    // Equals the constructor's playTimes + 1 once the count has gone up: the first win, at count
    // 0, announces level 2.
    const std::string next = std::to_string(playTimes + 2);
    PassToNative("play_lev", next);
    engine::Debug::Log("2:" + next);
    ++playTimes;
    SDKControllerBase::SetInt(kPlayTimesKey, playTimes);
    // The star's save writes the play count with it: a crash never keeps one
    // without the other.
    PlayerGamingGradeData::_Ins().SetStarCount(1);
    RefreshData();
    // Compares the new count for equality, so the event is sent on the win that reaches that level
    // and not on later ones.
    if (playTimes == GameManager::appTagRegLv()) GameManager::Track("register");
}

void ThemeManager::JumpToPreLevel() {
    // At the first level there is nothing to go back to. The star given for the win is not taken
    // back here.
    if (playTimes <= 0) return;
    --playTimes;
    SDKControllerBase::SetInt(kPlayTimesKey, playTimes);
    engine::PlayerPrefs::Save();
    RefreshData();
}
