#include "devtools/AutoPlayerLevels.h"

#include <memory>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/GameManager.h"
#include "engine/store/PlayerPrefs.h"

namespace {

std::string ChannelName() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    const auto channel = bridge ? bridge->channel() : TovuApplication::Channel::saffrell_h5;
    return std::string(TovuApplication::ChannelName(channel));
}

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

std::vector<std::string> Levels(const std::string& mode) {
    if (mode == "normal") return NormalLevels();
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
    if (count <= 0 || static_cast<size_t>(count) >= all.size()) return all;
    std::vector<Entry> out;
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
    if (index < 0) {
        why = "level " + level + " is not a level of the " + mode + " mode";
        return false;
    }
    if (mode == "normal") {
        // A player who has won every level before this one.
        engine::PlayerPrefs::SetInt("gamePlayTimes", index);
        engine::PlayerPrefs::Save();
    }
    return true;
}
