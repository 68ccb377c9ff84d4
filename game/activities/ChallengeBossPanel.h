#pragma once
#include <functional>
#include <memory>

#include "data/state/ChallengeBossProgress.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The challenge-boss list: one card per unlocked boss theme, whose play
// button starts that boss's next fight. Its selection state and the unlocked
// bosses are kept by ChallengeBossProgress; the list opens from the home page.
class ChallengeBossPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<ChallengeBossPanel>& d) {
        d.Name("ChallengeBossPanel").Base<PopupPanel>();
    }

    static constexpr const char* kLayout = "ChallengeBossPanel";

    // The card container "BossGrids" and its hidden card template.
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Transform> itemTemplate;

    void Awake() override;
    // Adds the card of one unlocked boss theme.
    void GenerateBossItem(std::shared_ptr<const ThemeTemplate> bossTheme);

    // Opening the list ends the wish to reopen it on the way home.
    static void Create(engine::Transform* parent, std::function<void()> closeCallback);

    static int GetUnlockBossCount() { return ChallengeBossProgress::GetUnlockBossCount(); }
    static void UnlockBoss(int index, int level) { ChallengeBossProgress::UnlockBoss(index, level); }
    static std::shared_ptr<const ThemeTemplate>& CurBossThemeTemplate() {
        return ChallengeBossProgress::CurBossThemeTemplate();
    }
    static std::shared_ptr<const LevelTemplate>& CurLevelTemplate() { return ChallengeBossProgress::CurLevelTemplate(); }
    static int& CurBossLevel() { return ChallengeBossProgress::CurBossLevel(); }
    static bool& enterNormalOpen() { return ChallengeBossProgress::enterNormalOpen(); }
    static void CompleteGame(bool isWin) { ChallengeBossProgress::CompleteGame(isWin); }
};
