/*
 * Lets the player browse the shop's motorcycles and pick one to ride. Another scene may leave an
 * item in selected() before opening this one; Awake shows it, clears it and records the day. After
 * that, index changes redraw the preview, and play hands the shown item to ShopManager before
 * leaving.
 */
#include "garage/MotorcycleScene.h"

#include "base/SDKControllerBase.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/LoadingScene.h"
#include "framework/OrukUtils.h"

// A function static, so the item outlives scene changes. It is returned by reference for callers
// to assign, and owns the item until Awake resets it.
std::shared_ptr<ShopDataMotorcycle>& MotorcycleScene::selected() {
    static std::shared_ptr<ShopDataMotorcycle> item;
    return item;
}

// Gives 0 when no day has been stored yet.
int MotorcycleScene::lastEnterDays() { return SDKControllerBase::GetInt(kLastEnterDaysKey, 0); }

void MotorcycleScene::SetLastEnterDays(int value) {
    SDKControllerBase::SetInt(kLastEnterDaysKey, value);
    engine::PlayerPrefs::Save();
}

// A handed-over item wins over the shop's selection. If its index is outside the list the result
// is -1, with no second try at the selection.
int MotorcycleScene::FirstIndex() {
    const ShopManager& shop = ShopManager::Instance();
    const ShopDataMotorcycle* first = selected() ? selected().get() : shop.selectedMotorcycle();
    const int items = static_cast<int>(shop.motorcycles.size());
    if (!first || first->index < 0 || first->index >= items) return -1;
    return first->index;
}

void MotorcycleScene::Awake() {
    SceneBase::Awake();
    // RefreshPreview compares against this count for the right arrow, so it is read first.
    mCount = static_cast<int>(ShopManager::Instance().motorcycles.size());
    const int first = FirstIndex();
    if (first >= 0) {
        mSelectIndex = first;
        RefreshPreview();
    }
    // Cleared only after FirstIndex has read it; otherwise the handed-over item would be lost.
    // Left in place, it would override the shop's selection at the next opening.
    selected().reset();
    SetLastEnterDays(GameManager::nowDay());
}

void MotorcycleScene::Update() {
    SceneBase::Update();
    if (!LoadingScene::Loading() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClickGoback();
}

void MotorcycleScene::SetSelectIndex(int value) {
    if (value < 0 || value >= mCount) return;
    mSelectIndex = value;
    RefreshPreview();
}

// Tests the index against the current list, so an empty shop gives null.
ShopDataMotorcycle* MotorcycleScene::shown() const {
    const auto& items = ShopManager::Instance().motorcycles;
    if (mSelectIndex < 0 || mSelectIndex >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(mSelectIndex)].get();
}

void MotorcycleScene::RefreshPreview() {
    const auto* item = shown();
    if (!item) return;
    if (auto* name = OrukUtils::FindComponent<engine::Text>(gameObject(), "name")) name->text = item->name();
    if (auto* lock = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "Lock")) lock->SetActive(!item->getted);
    if (auto* left = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "leftArrow"))
        left->SetActive(mSelectIndex > 0);
    if (auto* right = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "rightArrow"))
        right->SetActive(mSelectIndex < mCount - 1);
}

void MotorcycleScene::OnClickPlay() {
    auto& shop = ShopManager::Instance();
    // An index outside the list leaves the shop's selection alone, but the scene still changes.
    if (mSelectIndex >= 0 && mSelectIndex < static_cast<int>(shop.motorcycles.size()))
        shop.SetSelectedMotorcycle(shop.motorcycles[static_cast<size_t>(mSelectIndex)]);
    LoadingScene::GotoScene("GameScene", "LoadingScene");
}

void MotorcycleScene::OnClickGoback() { LoadingScene::GotoScene("GameScene", "LoadingScene"); }
