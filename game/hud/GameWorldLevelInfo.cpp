/*
 * Drives the bar that describes the level before the run and tracks it during the run. Create
 * builds the node, Awake caches parts and switches all views off, and SetLevelTypeAndMode turns on
 * the view for the scene mode. Play then swaps that view for the boss or the in-game one. From
 * there Update polls the boss, or the map and the host, and redraws the gauges; lastBossHP and
 * lastRank keep the jolts to real changes. Nodes are found by name through Child, and most steps
 * skip a node the layout lacks.
 */
#include "hud/GameWorldLevelInfo.h"

#include <vector>

#include "activities/OneLifeLevelsInfo.h"
#include "data/config/BossTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameText.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"
#include "hud/HudView.h"
#include "hud/LevelInfoGauges.h"
#include "hud/LevelPathBar.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/GameWorldMap.h"
#include "world/MapUnitVehicle.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"

namespace tw = engine::tween;

namespace {
// The alternative views of the bar. Awake switches them all off, so a view added to the layout
// belongs in this list too.
const char* const kViews[] = {"launchNode", "challengeNode", "inGameNode", "bossNode", "newyearBeastNode"};

engine::Color Rgb(int r, int g, int b) {
    // Turns 0..255 channels into the engine's 0..1 range with full opacity: Rgb(253, 104, 145)
    // gives about 0.99, 0.41, 0.57.
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1.0f);
}

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

engine::GameObject* ChildAt(engine::GameObject* go, int index) {
    // Accepts a null parent and an index past the last child, so lookups can be chained without a
    // check at each level.
    if (!go || go->transform()->childCount() <= index) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}

float WidthOf(const engine::RectTransform* rect) { return rect ? rect->rect().width : 0.0f; }
}  // namespace

GameWorldLevelInfo* GameWorldLevelInfo::Create(engine::Transform* parent, LevelType type,
                                               GameScene::SceneMode sceneMode) {
    engine::Transform* under = HudView::ParentOrRootCanvas(parent);
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, under);
    if (!go) {
        engine::Debug::LogError(
            "GameWorldLevelInfo: the level info layout is missing; an empty bar stands in");
        go = HudView::Root("GameSceneLevelInfo", under, 0);
    }
    if (!go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
    auto* info = go->AddComponent<GameWorldLevelInfo>();
    // Has to come after Awake, which switches all views off and would otherwise hide the one
    // chosen here.
    info->SetLevelTypeAndMode(type, sceneMode);
    return info;
}

// ---- children -----------------------------------------------------------------------

engine::GameObject* GameWorldLevelInfo::Child(const std::string& name) {
    // Found nodes are remembered by name. A slot whose node was destroyed is no longer valid and
    // is searched again, as is a name that was not found before.
    engine::Ref<engine::GameObject>& slot = children_[name];
    if (!slot.IsValid()) slot = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
    return slot.get();
}

engine::Text* GameWorldLevelInfo::ChildText(const std::string& name) {
    engine::GameObject* go = Child(name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

engine::Image* GameWorldLevelInfo::ChildImage(const std::string& name) {
    engine::GameObject* go = Child(name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

void GameWorldLevelInfo::SetChildActive(const std::string& name, bool active) {
    if (engine::GameObject* go = Child(name)) go->SetActive(active);
}

void GameWorldLevelInfo::SetChildText(const std::string& name, const std::string& value) {
    if (engine::Text* text = ChildText(name)) text->text = value;
}

void GameWorldLevelInfo::FillTexts() {
    // A node whose name starts with '@' is named after its text key. The false leaves out inactive
    // nodes, which is why Awake calls this before it switches the views off.
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(false)) {
        const std::string& name = text->gameObject()->name;
        if (!name.empty() && name[0] == '@') text->text = GameManager::GetText(name);
    }
}

// ---- creation and views --------------------------------------------------------------

void GameWorldLevelInfo::Awake() {
    FillTexts();
    // Unshaped: a right-to-left prefix is shaped together with its number,
    // so the two keep their order and the prefix's space.
    prefixes_ = {GameText::Raw("@1014"), GameText::Raw("@1015"), GameText::Raw("@1016"),
                 GameText::Raw("@1020")};
    for (const char* view : kViews) SetChildActive(view, false);
    if (engine::GameObject* box = Child("aiInfoBox"))
        if (auto* group = box->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    SetChildText("description", "");
    SetChildText("levelIndex", "");
    engine::GameObject* progress = Child("gameProgress");
    if (engine::Image* fill = progress ? progress->GetComponent<engine::Image>() : nullptr)
        fill->SetFillAmount(0);
    // The marker has no name of its own here: it must stay the first child of "gameProgress".
    gameProgressMark = RectOf(ChildAt(progress, 0));
    // The boss gauge is found by child order: the first child of "bossHpBG" is the bar, whose
    // first child carries the mask and whose second is the marker. Reordering them in the layout
    // breaks the gauge. bossHPMaskRectTrans is the bar's rect, and its width scales both mask and
    // marker.
    engine::GameObject* bar = ChildAt(Child("bossHpBG"), 0);
    engine::GameObject* mask = ChildAt(bar, 0);
    bossHPMask = mask ? mask->GetComponent<engine::RectMask2D>() : nullptr;
    bossHPMaskRectTrans = RectOf(bar);
    bossHPMark = RectOf(ChildAt(bar, 1));
    if (engine::GameObject* fly = Child("aiFlyNumber")) {
        // This text serves as the pool's template, so the original itself stays hidden.
        fly->SetActive(false);
        pool_.SetTemplate(fly->GetComponent<engine::Text>());
    }
}

void GameWorldLevelInfo::SetLevelTypeAndMode(LevelType type, GameScene::SceneMode sceneMode) {
    levelType_ = type;
    sceneMode_ = sceneMode;
    switch (sceneMode) {
        case GameScene::SceneMode::newyear:
            // Views are switched on here but not off, so this relies on Awake having hidden them
            // all.
            SetChildActive("newyearBeastNode", true);
            return;
        case GameScene::SceneMode::challenge:
            BuildChallengeView();
            return;
        case GameScene::SceneMode::challenge_boss:
            return;  // nothing shows before the run
        case GameScene::SceneMode::normal:
            BuildNormalView();
            return;
    }
}

void GameWorldLevelInfo::BuildChallengeView() {
    SetChildActive("challengeNode", true);
    const ChallengeManager& challenge = ChallengeManager::instance();
    SetChildText("challengeTimes", GameManager::GetText("@26023", {challenge.remainingTimes()}));
    // The index counts from zero and the display from one: index 4 shows as "5".
    SetChildText("levelIndex", std::to_string(challenge.levelIndex() + 1));
    auto load = OrukUtils::GetTempHandle(kChallengeLevelsLayout);
    // The load may finish after this bar is gone, so the callback holds a Ref and looks up the
    // strip's parent only then.
    load->Completed([self = engine::Ref<GameWorldLevelInfo>(this)](engine::PrefabLoad& op) {
        if (!self) return;
        engine::GameObject* node = self->Child("challengeLevelsNode");
        if (!op.result || !node) {
            engine::Debug::LogError("GameWorldLevelInfo: the one-life level strip could not be loaded");
            return;
        }
        engine::GameObject* strip = engine::Instantiate(op.result.get(), node->transform());
        // The component is added only if the prefab does not bring its own, so the strip does not
        // get two.
        if (!strip->GetComponent<OneLifeLevelsInfo>()) strip->AddComponent<OneLifeLevelsInfo>();
    });
}

void GameWorldLevelInfo::BuildNormalView() {
    // A bonus level recolours the start mark and the progress fill and gets a fixed description; a
    // normal level gets its number. A boss level gets neither, but the theme strip below is built
    // for all three.
    if (levelType_ == LevelType::bonus) {
        engine::GameObject* start =
            OrukUtils::FindGameObjectByNameInAllChildren(Child("inGameNode"), "start");
        // "bg" is searched under the start node alone, so a node of that name elsewhere in the bar
        // is not recoloured.
        if (auto* bg = start ? OrukUtils::FindComponent<engine::Image>(start, "bg") : nullptr)
            bg->color = Rgb(253, 104, 145);
        if (engine::GameObject* diamond =
                start ? OrukUtils::FindGameObjectByNameInAllChildren(start, "diamond") : nullptr)
            diamond->SetActive(true);
        if (engine::Image* fill = ChildImage("gameProgress")) fill->color = Rgb(238, 75, 82);
        SetChildText("description", GameManager::GetText("@19001"));
    } else if (levelType_ == LevelType::normal) {
        SetChildText("levelIndex", std::to_string(ThemeManager::Instance().playTimes + 1));
    }
    InitThemeLevelInfo();
}

void GameWorldLevelInfo::InitThemeLevelInfo() {
    SetChildActive("launchNode", true);
    const ThemeManager& themes = ThemeManager::Instance();
    SetChildText("level", GameManager::GetText("@2022", {themes.playTimes + 1}));
    const std::shared_ptr<Theme>& theme = themes.currentTheme;
    const auto& row = theme ? theme->templateRow() : nullptr;
    if (engine::Image* icon = ChildImage("currentThemeIcon"); icon && row)
        if (auto sprite = UGUIAtlas::GetSprite(row->icon)) icon->sprite = sprite;
    const auto next = theme ? theme->next() : nullptr;
    if (engine::Image* icon = ChildImage("nextThemeIcon"); icon && next && next->templateRow())
        if (auto sprite = UGUIAtlas::GetSprite(next->templateRow()->icon)) icon->sprite = sprite;

    // Without a current theme or its row there are zero levels, and the strip ends up with no
    // nodes.
    const int n = row ? row->LevelCount() : 0;
    const int current = themes.currentLevelIndexInTheme;
    if (engine::RectTransform* bg = RectOf(Child("levelInfoBg")))
        bg->SetSizeDelta(engine::Vector2(LevelPathBar::BackgroundWidth(n), bg->sizeDelta().y));
    engine::GameObject* nodes = Child("levelNodes");
    engine::GameObject* node = Child("levelNode");
    if (!nodes || !node) return;
    // A second build replaces the first one's nodes.
    std::vector<engine::GameObject*> old;
    // The old nodes are collected first and destroyed afterwards, so the child list does not
    // change during the walk. The template is spared because the copies below are made from it.
    for (int i = 0; i < nodes->transform()->childCount(); ++i)
        if (engine::GameObject* c = ChildAt(nodes, i); c != node) old.push_back(c);
    for (engine::GameObject* c : old) engine::Object::Destroy(c);
    // The copies take over the template's active state, so it is on while they are made and off
    // again at the end.
    node->SetActive(true);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = engine::Instantiate(node, nodes->transform());
        copy->name = "levelNode" + std::to_string(i);
        copy->transform()->SetLocalPosition(engine::Vector3(LevelPathBar::NodeX(i, n), 0, 0));
        if (auto* image = copy->GetComponent<engine::Image>())
            image->color = LevelPathBar::NodeColor(i, current);
        // An empty entry in the level list counts as a normal level.
        const LevelType type = row->levelList[static_cast<size_t>(i)]
                                   ? row->levelList[static_cast<size_t>(i)]->type
                                   : LevelType::normal;
        engine::GameObject* tag = OrukUtils::FindGameObjectByName(copy, "tag");
        // Level types without a tag lose it here and skip the rest of the loop, so they keep the
        // template's height.
        if (!LevelPathBar::KeepsTag(type)) {
            if (tag) engine::Object::Destroy(tag);
            continue;
        }
        // A node with a tag grows in height by kTagTaller, while its width stays.
        if (engine::RectTransform* rect = RectOf(copy))
            rect->SetSizeDelta(rect->sizeDelta() + engine::Vector2(0, LevelPathBar::kTagTaller));
        if (!tag) continue;
        if (auto* image = tag->GetComponent<engine::Image>())
            if (auto sprite = UGUIAtlas::GetSprite(LevelPathBar::TagSprite(type))) image->sprite = sprite;
        if (i == current)
            tw::DOPunchRotation(tag->transform(), engine::Vector3(0, 0, LevelPathBar::kTagSwing), 1.0f, 10,
                                1.0f)
                .SetLoops(-1);
    }
    node->SetActive(false);
}

void GameWorldLevelInfo::Play() {
    // All views from before the run are switched off whatever the mode, so the calls do not depend
    // on which one was showing. The level type then picks the view for the run, and the scene mode
    // only changes the boss title.
    playing_ = true;
    SetChildActive("launchNode", false);
    SetChildActive("challengeNode", false);
    SetChildActive("newyearBeastNode", false);
    if (levelType_ == LevelType::boss) {
        SetChildActive("bossNode", true);
        SetChildText("bossTitle",
                     GameManager::GetText(sceneMode_ == GameScene::SceneMode::newyear ? "@29008" : "@20002"));
    } else {
        SetChildActive("inGameNode", true);
    }
}

void GameWorldLevelInfo::Show() {
    shown_ = true;
    // The bar is shown and hidden through the group, not by deactivating the node. Update
    // therefore goes on while it is hidden, and the gauges are current at the next Show.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void GameWorldLevelInfo::Hide() {
    shown_ = false;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

// ---- every frame ---------------------------------------------------------------------------

void GameWorldLevelInfo::Update() {
    if (levelType_ == LevelType::boss)
        UpdateBossBar();
    else
        UpdateProgress();
}

void GameWorldLevelInfo::UpdateBossBar() {
    const float width = WidthOf(bossHPMaskRectTrans.get());
    const Boss* b = boss.get();
    // Until a boss is set, the mask is put in its empty state each frame and lastBossHP is left
    // alone.
    if (!b) {
        if (engine::RectMask2D* mask = bossHPMask.get())
            mask->padding = LevelInfoGauges::EmptyBossMaskInsets(width);
        return;
    }
    // With a boss, the mask, the marker and the jolt are touched only when its HP has changed.
    if (b->HP == lastBossHP) return;
    lastBossHP = b->HP;
    // A boss without a template row passes 0 as its maximum HP.
    const float f = LevelInfoGauges::BossFraction(b->HP, b->templateRow ? b->templateRow->maxHP : 0);
    if (engine::RectMask2D* mask = bossHPMask.get())
        mask->padding = LevelInfoGauges::BossMaskInsets(f, width);
    if (engine::RectTransform* mark = bossHPMark.get())
        mark->SetAnchoredPosition(LevelInfoGauges::BossMarkerPosition(f, width));
    if (engine::GameObject* frame = Child("bossHpBG")) {
        // Completes the running jolt before the next one starts, so the frame returns to its place
        // and hits in quick succession do not push it away.
        tw::Kill(frame->transform(), true);
        tw::DOPunchPosition(frame->transform(), engine::Vector3(0, 12, 0), 1.0f, 10, 1.0f).SetUpdate(true);
    }
}

void GameWorldLevelInfo::UpdateProgress() {
    if (const GameWorldMap* map = gameWorldMap.get()) {
        engine::GameObject* progress = Child("gameProgress");
        if (engine::Image* fill = progress ? progress->GetComponent<engine::Image>() : nullptr) {
            fill->SetFillAmount(map->gameProgress);
            // The marker uses the amount stored in the fill, not the map's value, so it sits at
            // the visible end of the fill even if the image limits what it was given.
            if (engine::RectTransform* mark = gameProgressMark.get())
                mark->SetAnchoredPosition(
                    LevelInfoGauges::ProgressMarkerPosition(fill->fillAmount, WidthOf(RectOf(progress))));
        }
    }
    const MotorcycleHost* motor = host.get();
    // Only normal levels show the rank. On a bonus level the same text holds the description set
    // by BuildNormalView, which a rank would overwrite.
    if (levelType_ != LevelType::normal || !motor || motor->rank == lastRank) return;
    lastRank = motor->rank;
    SetChildText("description", GameManager::GetRank(lastRank));
    if (engine::GameObject* description = Child("description")) {
        // As with the boss frame, the old jolt is completed first; this one goes sideways by 12.
        tw::Kill(description->transform(), true);
        tw::DOPunchPosition(description->transform(), engine::Vector3(12, 0, 0), 1.0f, 10, 1.0f)
            .SetUpdate(true);
    }
}
