/*
 * Opens the boss list and fills it with cards cloned from a template in the layout. Create asks
 * for the layout and hooks the close callback; Awake finds the container and template, then adds
 * the cards, so both references must be set before the theme loop runs.
 */
#include "activities/ChallengeBossPanel.h"

#include "activities/PanelTexts.h"

#include "activities/ChallengeBossItem.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/OrukUtils.h"

void ChallengeBossPanel::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    enterNormalOpen() = false;
    LayoutOpener::OpenAsync<ChallengeBossPanel>(
        kLayout, parent,
        [closeCallback](ChallengeBossPanel* panel) {
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

void ChallengeBossPanel::Awake() {
    PopupPanel::Awake();
    PanelTexts::FillAll(gameObject());
    engine::GameObject* root = gameObject();
    if (engine::GameObject* grids = OrukUtils::FindGameObjectByNameInAllChildren(root, "BossGrids")) {
        content = engine::Ref<engine::Transform>(grids->transform());
        if (engine::GameObject* card = OrukUtils::FindGameObjectByName(grids, "ChallengeBossItem")) {
            itemTemplate = engine::Ref<engine::Transform>(card->transform());
            // The template stays in the container as the source of the clones, so it is hidden to
            // keep it from showing as a card.
            card->SetActive(false);
        }
    }
    if (!content || !itemTemplate) engine::Debug::LogError("ChallengeBossPanel: the layout has no boss card template");
    if (auto* close = OrukUtils::FindComponent<CustomButton>(root, "close"))
        close->onClick.Add([self = engine::Ref<ChallengeBossPanel>(this)] {
            if (self) self->Close();
        });
    // Having the progress key, not its value, makes a theme listed: a saved 0 gets a card at its
    // first level, a missing key gets none.
    if (auto config = GameManager::config())
        for (const auto& theme : config->ChallengeBossThemeList)
            if (theme && engine::PlayerPrefs::HasKey(ChallengeBossProgress::Key(*theme))) GenerateBossItem(theme);
    enterNormalOpen() = false;
}

void ChallengeBossPanel::GenerateBossItem(std::shared_ptr<const ThemeTemplate> bossTheme) {
    if (!content || !itemTemplate) return;
    engine::GameObject* card = engine::Instantiate(itemTemplate->gameObject(), content.get());
    if (!card) return;
    // The clone comes from a hidden template, so it is switched on before Init, which may hide it
    // again when the theme has no levels.
    card->SetActive(true);
    card->AddComponent<ChallengeBossItem>()->Init(std::move(bossTheme));
}
