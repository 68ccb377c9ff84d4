/*
 * Turns the loaded configuration into ordered lists of level keys per mode, and writes the stored
 * progress that makes a chosen level the next one to play. Levels() is the shared source: All and
 * IndexOf read it, and Prepare goes through IndexOf, so a position means the same to them. The
 * configuration is fetched again on each call, and without it the lists are empty. Prepare
 * overwrites stored progress and, for some modes, live game state.
 */
#include "devtools/AutoPlayerLevels.h"

#include <algorithm>
#include <memory>

#include "data/state/ChallengeBossProgress.h"
#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Falls back to the saffrell_h5 channel when there is no bridge, so the normal list can still be
// built.
std::string ChannelName() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    const auto channel = bridge ? bridge->channel() : TovuApplication::Channel::saffrell_h5;
    return std::string(TovuApplication::ChannelName(channel));
}

// Joins the themes of the current channel in their configured order. Prepare stores a position in
// this list as gamePlayTimes, so changing the order or what is skipped changes which level comes
// next.
std::vector<std::string> NormalLevels() {
    std::vector<std::string> out;
    const auto config = GameManager::config();
    if (!config || !config->themes) return out;
    for (const auto& theme : config->themes->ForChannel(ChannelName()))
        if (theme)
            for (const auto& level : theme->levelList)
                if (level) out.push_back(level->key);
    return out;
}

// A null theme gives an empty list; null levels are left out and take up no index.
std::vector<std::string> Keys(const std::shared_ptr<const ThemeTemplate>& theme) {
    std::vector<std::string> out;
    if (theme)
        for (const auto& level : theme->levelList)
            if (level) out.push_back(level->key);
    return out;
}

std::vector<std::string> Levels(const std::string& mode) {
    if (mode == "normal") return NormalLevels();
    const auto config = GameManager::config();
    if (!config) return {};
    if (mode == "challenge") return config->activityChallenge ? Keys(config->activityChallenge->theme) : std::vector<std::string>{};
    if (mode == "newyear") return config->newyearLottery ? Keys(config->newyearLottery->theme) : std::vector<std::string>{};
    // The boss themes are joined into one list, so an index into it runs across themes and is not
    // a position within one theme.
    if (mode == "challenge_boss") {
        std::vector<std::string> out;
        for (const auto& theme : config->ChallengeBossThemeList)
            for (const std::string& key : Keys(theme)) out.push_back(key);
        return out;
    }
    return {};
}

}  // namespace

std::vector<AutoPlayerLevels::Entry> AutoPlayerLevels::All() {
    std::vector<Entry> out;
    for (const char* mode : {"normal", "challenge", "newyear", "challenge_boss"})
        for (const std::string& level : Levels(mode)) out.push_back({mode, level});
    return out;
}

std::vector<AutoPlayerLevels::Entry> AutoPlayerLevels::Sample(const std::vector<Entry>& all, int count) {
    // A count of zero or less also means no sampling, which matches the option's default of 0.
    if (count <= 0 || static_cast<size_t>(count) >= all.size()) return all;
    std::vector<Entry> out;
    // Multiplying before dividing keeps the spread even: 10 entries with a count of 4 give indexes
    // 0, 2, 5 and 7. As count is below the size here, no index repeats or runs past the end.
    for (int i = 0; i < count; ++i) out.push_back(all[all.size() * static_cast<size_t>(i) / static_cast<size_t>(count)]);
    return out;
}

int AutoPlayerLevels::IndexOf(const std::string& mode, const std::string& level) {
    const auto levels = Levels(mode);
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == level) return static_cast<int>(i);
    return -1;
}

bool AutoPlayerLevels::Prepare(const std::string& mode, const std::string& level, std::string& why) {
    const int index = IndexOf(mode, level);
    const auto config = GameManager::config();
    // An unknown mode ends up here too, since its list is empty. Nothing has been stored yet at
    // this point, so a refusal leaves the progress as it was.
    if (index < 0 || !config) {
        why = "level " + level + " is not a level of the " + mode + " mode";
        return false;
    }
    if (mode == "normal") {
        // A player who has won every level before this one.
        engine::PlayerPrefs::SetInt("gamePlayTimes", index);
        engine::PlayerPrefs::Save();
        return true;
    }
    // The special modes open once the normal mode is well under way.
    engine::PlayerPrefs::SetInt("gamePlayTimes", std::max(engine::PlayerPrefs::GetInt("gamePlayTimes", 0), 12));
    if (mode == "challenge") {
        // A challenge under way, up to this level: the panel offers to go on.
        ChallengeManager& challenge = ChallengeManager::instance();
        // activityChallenge cannot be null here: without it the mode's list is empty and the index
        // check has already returned.
        challenge.SetCurrentChallengeTemplate(config->activityChallenge);
        challenge.Start();
        challenge.SetLevelIndex(index);
    } else if (mode == "newyear") {
        GameManager::SetNewyearLotteryTimes(index);
    } else if (mode == "challenge_boss") {
        // Only this level's boss unlocked, up to this level: its card is the one to play.
        for (const auto& theme : config->ChallengeBossThemeList) {
            if (!theme) continue;
            // Progress is kept per theme, so the position is looked up again inside the theme.
            // With themes of 3 and 4 levels, the second level of the second theme has index 4 in
            // the mode's list but is stored as 1.
            const auto keys = Keys(theme);
            const auto at = std::find(keys.begin(), keys.end(), level);
            if (at != keys.end())
                engine::PlayerPrefs::SetInt(ChallengeBossProgress::Key(*theme), static_cast<int>(at - keys.begin()));
        }
    }
    engine::PlayerPrefs::Save();
    return true;
}

// The normal mode and unknown names give two null pointers, so check them before use.
AutoPlayerLevels::ModeButtons AutoPlayerLevels::ButtonsOf(const std::string& mode) {
    if (mode == "challenge") return {"challengeBtn", "continue"};
    if (mode == "newyear") return {"newyearBtn", "challenge"};
    if (mode == "challenge_boss") return {"challengeBossBtn", "play"};
    return {};
}
