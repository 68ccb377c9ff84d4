/*
 * Runs the browsing of a garage on top of a few virtual methods that supply the list, the first
 * item and the shop's selection. Awake picks the first index, SetSelectIndex moves it, and both
 * redraw through RefreshPreview. Play and back both lead to the same scene, but only play stores
 * the shown item as the selection.
 */
#include "garage/GarageScene.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/LoadingScene.h"
#include "framework/OrukUtils.h"

// With 5 items, index 4 is returned as it is, while 5 or a null item gives -1.
int GarageScene::IndexIn(const ShopData* first, int items) {
    if (!first || first->index < 0 || first->index >= items) return -1;
    return first->index;
}

void GarageScene::Awake() {
    SceneBase::Awake();
    // Must be set before RefreshPreview, which uses the count to decide on the right arrow.
    mCount = ItemCount();
    const int first = FirstItemIndex();
    if (first >= 0) {
        mSelectIndex = first;
        RefreshPreview();
    }
    // Comes last because it forgets the handed-over item, which the choice of the first index may
    // still need.
    FinishOpening();
}

void GarageScene::Update() {
    SceneBase::Update();
    // Escape is ignored during a scene load, so it can't request another change on top of it.
    if (!LoadingScene::Loading() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClickGoback();
}

void GarageScene::SetSelectIndex(int value) {
    if (value < 0 || value >= mCount) return;
    mSelectIndex = value;
    RefreshPreview();
}

ShopData* GarageScene::shownItem() const {
    // Checks against the list's present size, not the count taken at opening.
    if (mSelectIndex < 0 || mSelectIndex >= ItemCount()) return nullptr;
    return ItemAt(mSelectIndex);
}

void GarageScene::RefreshPreview() {
    const ShopData* item = shownItem();
    if (!item) return;
    if (auto* name = OrukUtils::FindComponent<engine::Text>(gameObject(), "name")) name->text = item->name();
    if (auto* lock = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "Lock")) lock->SetActive(!item->getted);
    if (auto* left = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "leftArrow"))
        left->SetActive(mSelectIndex > 0);
    // With 3 items, index 0 shows only the right arrow, 1 shows both and 2 only the left.
    if (auto* right = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "rightArrow"))
        right->SetActive(mSelectIndex < mCount - 1);
}

void GarageScene::OnClickPlay() {
    if (mSelectIndex >= 0 && mSelectIndex < ItemCount()) SelectInShop(mSelectIndex);
    LoadingScene::GotoScene("GameScene", "LoadingScene");
}

void GarageScene::OnClickGoback() { LoadingScene::GotoScene("GameScene", "LoadingScene"); }
