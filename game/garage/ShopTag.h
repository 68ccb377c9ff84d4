#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class ShopData;
namespace engine {
class Transform;
}

// The feature tag of a weapon or motorcycle: a small label naming the
// item's feature, shown next to the item.
class ShopTag : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<ShopTag>& d) { d.Name("ShopTag").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/ShopTag";

    static ShopTag* Create(engine::Transform* parent);
    // Shows the tag with the item's feature; `simpleDes` keeps it to the name.
    void SetShopDataUnlock(const ShopData* value, bool simpleDes);

    const ShopData* shopData() const { return shopData_; }

private:
    const ShopData* shopData_ = nullptr;
};
