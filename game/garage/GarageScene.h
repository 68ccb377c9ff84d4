#pragma once
#include "data/state/ShopData.h"
#include "framework/SceneBase.h"

// What the motorcycle and the weapon garages share: one shop item at a time,
// browsed in shop order, the first one handed over by the caller or the
// shop's selection, ridden with the play button, left with back or Escape.
// The two garages say only which list of the shop they show.
class GarageScene : public SceneBase {
public:
    void Awake() override;
    void Update() override;

    int count() const { return mCount; }
    int selectIndex() const { return mSelectIndex; }
    // Takes values in [0, count) and shows that item; ignores any other.
    void SetSelectIndex(int value);
    // Plays with the shown item: it becomes the shop's selection, then home.
    void OnClickPlay();
    void OnClickGoback();

protected:
    // The index an opening shows for `first` in a list of `items`; -1 when
    // there is none or it lies outside the list.
    static int IndexIn(const ShopData* first, int items);

    virtual int ItemCount() const = 0;
    virtual ShopData* ItemAt(int index) const = 0;  // index in [0, ItemCount())
    virtual int FirstItemIndex() const = 0;
    virtual void SelectInShop(int index) = 0;       // index in [0, ItemCount())
    // The opening is over: forgets the handed-over item, notes the day.
    virtual void FinishOpening() = 0;

    ShopData* shownItem() const;

private:
    void RefreshPreview();

    int mCount = 0;
    int mSelectIndex = 0;
};
