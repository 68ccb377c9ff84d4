/*
 * Fills one boss card from its theme and the saved progress, and starts the fight when play is
 * pressed. Init sets theme, levels, curLevel and boss first, because the background, reward and
 * weapon steps all read them. The click later copies the theme, level and index into the shared
 * selection before the game scene is entered. Children are looked up by path, and a missing one
 * costs the card just that part.
 */
#include "activities/ChallengeBossItem.h"

#include <string>

#include "activities/ChallengeBossPanel.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/CustomButton.h"
#include "framework/UGUIAtlas.h"
#include "world/GameScene.h"

// The path is relative to this card and may go through several levels, as "mask1/bg" does. Null
// means no such child, so callers test the result.
engine::GameObject* ChallengeBossItem::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void ChallengeBossItem::Init(std::shared_ptr<const ThemeTemplate> bossTheme) {
    theme = std::move(bossTheme);
    if (!theme || theme->levelList.empty()) {
        engine::Debug::LogError("ChallengeBossItem: a boss theme without levels");
        gameObject()->SetActive(false);
        return;
    }
    levels = theme->levelList;
    // The saved number is the index of the next level to fight, and a number at or past the level
    // count means all are won. With 5 levels, a saved 2 gives level index 2, while a saved 5 sets
    // isWin and brings curLevel back to 4, so the index below stays in range.
    curLevel = engine::PlayerPrefs::GetInt(ChallengeBossProgress::Key(*theme), 0);
    if (curLevel < 0) curLevel = 0;
    isWin = curLevel >= static_cast<int>(levels.size());
    if (isWin) curLevel = static_cast<int>(levels.size()) - 1;
    boss = levels[curLevel] ? levels[curLevel]->boss : nullptr;
    if (engine::GameObject* win = Child("win")) win->SetActive(isWin);
    LoadBackground();
    if (engine::GameObject* icon = Child("icon"); icon && boss)
        if (auto* image = icon->GetComponent<engine::Image>())
            if (auto sprite = UGUIAtlas::GetSprite("boss_icon_" + std::string(EnumName(boss->type)))) image->sprite = sprite;
    // The shown level is the index plus one with a "0" put after it, so index 2 reads "Lv.30".
    if (engine::GameObject* level = Child("level"))
        if (auto* text = level->GetComponent<engine::Text>())
            text->text = (boss ? GameManager::GetText(boss->bossNameId) : std::string()) + " Lv." +
                         std::to_string(curLevel + 1) + "0";
    if (engine::GameObject* play = Child("play")) {
        playBtn = play->GetComponent<CustomButton>();
        if (playBtn)
            playBtn->onClick.Add([self = engine::Ref<ChallengeBossItem>(this)] {
                if (self) self->OnPlayBtnClick();
            });
    }
    ShowReward();
    ShowWeapon();
}

void ChallengeBossItem::LoadBackground() {
    if (!boss || boss->challengeBossItemBgPath.empty()) return;
    auto load = engine::Addressables::LoadAssetAsync<engine::Sprite>(boss->challengeBossItemBgPath);
    // The load can finish after the card is gone, so the handler tests its reference before
    // touching any child.
    load->Completed([self = engine::Ref<ChallengeBossItem>(this)](auto& op) {
        if (!self || !op.result) return;
        if (engine::GameObject* bg = self->Child("mask1/bg"))
            if (auto* image = bg->GetComponent<engine::Image>()) {
                image->sprite = op.result;
                image->color = engine::Color(1, 1, 1, 1);
            }
    });
}

void ChallengeBossItem::ShowReward() {
    engine::GameObject* reward = Child("reward");
    if (!reward) return;
    engine::Transform* countText = reward->transform()->childCount() > 0 ? reward->transform()->GetChild(0) : nullptr;
    const int count = boss ? boss->bossRewardCount : 0;
    // A card without a boss has a count of 0 and leaves here too, which is what lets the switch
    // below read boss without a test.
    if (count <= 0) {
        reward->SetActive(false);
        if (countText) countText->gameObject()->SetActive(false);
        return;
    }
    const char* sprite = nullptr;
    switch (boss->bossRewardType) {
        case GameRewardType::钻石: sprite = "game_diamond1"; break;
        case GameRewardType::金币: sprite = "game_coin1"; break;
        case GameRewardType::奖券: sprite = "home_flag1"; break;
        // Other reward types keep the picture set in the layout; the count is still written.
        default: break;
    }
    if (auto* image = reward->GetComponent<engine::Image>(); image && sprite)
        if (auto s = UGUIAtlas::GetSprite(sprite)) image->sprite = s;
    if (countText)
        if (auto* text = countText->gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(count);
}

void ChallengeBossItem::ShowWeapon() {
    engine::GameObject* weapon = Child("weapon");
    engine::GameObject* bottom = Child("weaponBottom");
    const bool has = boss && !boss->WeaponRewardId.empty();
    if (weapon) weapon->SetActive(has);
    if (bottom) bottom->SetActive(has);
    if (!has || !weapon) return;
    if (auto row = WeaponTemplate::Tem(boss->WeaponRewardId))
        if (auto* image = weapon->GetComponent<engine::Image>()) {
            // The outlined picture when the atlas has one, else the plain icon.
            auto s = UGUIAtlas::GetSprite(row->icon + "_miaobian");
            if (!s) s = UGUIAtlas::GetSprite(row->icon);
            if (s) image->sprite = s;
        }
}

void ChallengeBossItem::OnPlayBtnClick() {
    if (!theme || levels.empty()) return;
    // The selection must be complete before the scene is entered. The check above covers a card
    // whose Init stopped early, and the clamp in Init keeps curLevel inside levels.
    ChallengeBossPanel::CurBossThemeTemplate() = theme;
    ChallengeBossPanel::CurLevelTemplate() = levels[curLevel];
    ChallengeBossPanel::CurBossLevel() = curLevel;
    GameScene::Enter(GameScene::SceneMode::challenge_boss);
}
