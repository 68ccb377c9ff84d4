// The renderer's lists of live renderers and lights follow enabling,
// deactivation and destruction, in the engine's object order.
#include <gtest/gtest.h>

#include "engine/graphics/Light.h"
#include "engine/graphics/LiveList.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

TEST(LiveList, FollowsEnableDisableActiveAndDestroyInObjectOrder) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* rb = b->AddComponent<MeshRenderer>();
    auto* ra = a->AddComponent<MeshRenderer>();  // added later, but its object comes first
    EXPECT_EQ(LiveList<MeshRenderer>::Snapshot(), (std::vector<MeshRenderer*>{ra, rb}));

    ra->SetEnabled(false);
    EXPECT_EQ(LiveList<MeshRenderer>::Snapshot(), (std::vector<MeshRenderer*>{rb}));
    ra->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(LiveList<MeshRenderer>::Snapshot(), (std::vector<MeshRenderer*>{ra}));
    b->SetActive(true);
    Object::Destroy(a);  // gone from the list at once, freed at the end of the frame
    EXPECT_EQ(LiveList<MeshRenderer>::Snapshot(), (std::vector<MeshRenderer*>{rb}));
}

TEST(LiveList, MainLightIsTheFirstEnabledDirectionalOne) {
    Engine engine;
    auto* point = GameObject::Create("lamp")->AddComponent<Light>();
    point->type = LightType::Point;
    auto* sun = GameObject::Create("sun")->AddComponent<Light>();
    EXPECT_EQ(Light::main(), sun);
    sun->SetEnabled(false);
    EXPECT_EQ(Light::main(), nullptr);
}

}  // namespace
