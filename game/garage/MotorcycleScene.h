#pragma once
#include <memory>

#include "data/state/ShopDataMotorcycle.h"
#include "engine/scene/ComponentDecl.h"
#include "framework/SceneBase.h"

// The garage of the shop's motorcycles: one item at a time, browsed in shop
// order, bought, upgraded and ridden from its property page.
class MotorcycleScene : public SceneBase {
public:
    static void Declare(engine::ComponentDecl<MotorcycleScene>& d) { d.Name("MotorcycleScene").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kLastEnterDaysKey = "motorcyclescene_lastenterdays";

    // The item to show first on the next opening; the opening clears it.
    static std::shared_ptr<ShopDataMotorcycle>& selected();
    // The day number of the last opening.
    static int lastEnterDays();
    static void SetLastEnterDays(int value);  // saves

    // The index the opening shows: the one of `selected`, else of the
    // selected item of the shop; -1 when it lies outside the shop's list.
    static int FirstIndex();

    Page page() const override { return Page::MotorcycleScene; }
    void Awake() override;
    void Update() override;

    int count() const { return mCount; }
    int selectIndex() const { return mSelectIndex; }
    // Takes values in [0, count) and shows that item; ignores any other.
    void SetSelectIndex(int value);
    // The item shown, or none.
    ShopDataMotorcycle* shown() const;
    // Plays with the shown item: it becomes the shop's selection, then home.
    void OnClickPlay();
    void OnClickGoback();

private:
    void RefreshPreview();

    int mCount = 0;
    int mSelectIndex = 0;
};
