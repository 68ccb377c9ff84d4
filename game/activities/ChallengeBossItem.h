#pragma once
#include <memory>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class BossTemplate;
class CustomButton;
class LevelTemplate;
class ThemeTemplate;

// One card of the boss challenge list: the boss theme's next level to
// fight, its reward, and the play button that starts that fight. A theme
// whose levels are all won shows its win mark and replays its last level.
class ChallengeBossItem : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<ChallengeBossItem>& d) {
        d.Name("ChallengeBossItem").Base<engine::MonoBehaviour>();
    }

    int curLevel = 0;
    std::shared_ptr<const ThemeTemplate> theme;
    std::shared_ptr<const BossTemplate> boss;
    std::vector<std::shared_ptr<const LevelTemplate>> levels;
    CustomButton* playBtn = nullptr;
    bool isWin = false;

    void Init(std::shared_ptr<const ThemeTemplate> bossTheme);
    void OnPlayBtnClick();

private:
    engine::GameObject* Child(const char* path) const;
    void ShowReward();
    void ShowWeapon();
    void LoadBackground();
};
