/*
 * Keeps challenge-boss unlocks in the preference store and the boss picked for the next run in
 * memory. A stored key marks a boss as unlocked, and its number is the level reached. Screens
 * write the choice through the returned references, and CompleteGame reads it back, stores a win
 * and clears it. The choice is lost on a restart; the stored levels are not.
 */
#include "data/state/ChallengeBossProgress.h"

#include <vector>

#include "base/SDKControllerBase.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/GameManager.h"
#include "engine/store/PlayerPrefs.h"

namespace {

struct Choice {
    std::shared_ptr<const ThemeTemplate> theme;
    std::shared_ptr<const LevelTemplate> level;
    int bossLevel = 0;
    bool enterNormalOpen = false;
};

Choice& Current() {
    static Choice choice;
    return choice;
}

// The reference points into the configuration row, so it holds only while GameManager keeps that
// row. Without a configuration the list is empty and index checks fail.
const std::vector<std::shared_ptr<const ThemeTemplate>>& BossThemes() {
    static const std::vector<std::shared_ptr<const ThemeTemplate>> none;
    const auto config = GameManager::config();
    return config ? config->ChallengeBossThemeList : none;
}

// Raises the stored level under `key` to `level`; true when it changed.
bool Raise(const std::string& key, int level) {
    // Levels never go down. The HasKey test lets even level 0 create an entry, which is what
    // unlocks the boss.
    if (SDKControllerBase::HasKey(key) && SDKControllerBase::GetInt(key) >= level) return false;
    SDKControllerBase::SetInt(key, level);
    return true;
}

}  // namespace

std::string ChallengeBossProgress::Key(const ThemeTemplate& theme) { return "boss_" + theme.key; }

int ChallengeBossProgress::GetUnlockBossCount() {
    int count = 0;
    for (const auto& theme : BossThemes())
        if (theme && SDKControllerBase::HasKey(Key(*theme))) ++count;
    return count;
}

void ChallengeBossProgress::UnlockBoss(int index, int level) {
    const auto& themes = BossThemes();
    if (index < 0 || index >= static_cast<int>(themes.size()) || !themes[static_cast<size_t>(index)]) return;
    Raise(Key(*themes[static_cast<size_t>(index)]), level);
    engine::PlayerPrefs::Save();
}

int ChallengeBossProgress::BossLevel(int index) {
    const auto& themes = BossThemes();
    if (index < 0 || index >= static_cast<int>(themes.size()) || !themes[static_cast<size_t>(index)]) return -1;
    const std::string key = Key(*themes[static_cast<size_t>(index)]);
    return SDKControllerBase::HasKey(key) ? SDKControllerBase::GetInt(key) : -1;
}

std::shared_ptr<const ThemeTemplate>& ChallengeBossProgress::CurBossThemeTemplate() { return Current().theme; }
std::shared_ptr<const LevelTemplate>& ChallengeBossProgress::CurLevelTemplate() { return Current().level; }
int& ChallengeBossProgress::CurBossLevel() { return Current().bossLevel; }
bool& ChallengeBossProgress::enterNormalOpen() { return Current().enterNormalOpen; }

void ChallengeBossProgress::CompleteGame(bool isWin) {
    Choice& c = Current();
    if (isWin && c.theme) {
        // Winning at level 2 stores 3; if 5 is already stored, replaying level 2 leaves 5. This
        // must run before the choice is cleared below.
        Raise(Key(*c.theme), c.bossLevel + 1);
        engine::PlayerPrefs::Save();
    }
    c.theme.reset();
    c.level.reset();
    c.bossLevel = 0;
    c.enterNormalOpen = true;
}

void ChallengeBossProgress::ResetForTests() { Current() = Choice{}; }
