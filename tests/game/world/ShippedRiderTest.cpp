// The shipped rider as Driver uses it: every skin shown by Create, the mount
// points and crown found, every weapon of the table equipped with its trail
// or muzzle, each weapon's motions played to the hit, and the hat and the
// ragdoll let go at the end.
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/HatTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Rigidbody.h"
#include "framework/OrukUtils.h"
#include "game/world/RiderFixture.h"
#include "world/MeleeWeaponTrail.h"

namespace {

// Drives a real engine and the shipped tables, with each test building its rider through
// Driver::Create and reading the result back from the driver's fields, its animator and its child
// objects. Game time moves only through Frames, so each wait is a loop with a frame limit that
// ends in a failed check instead of a hang. The weapon test keeps one rider for the whole table,
// then its hat and its death, so state carries from step to step and the death has to come last.
class ShippedRiderTest : public ::testing::Test {
protected:
    // Component types are registered before the first prefab is loaded, and the prefab library is
    // emptied so that nothing cached by an earlier test is reused.
    void SetUp() override {
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        engine::PrefabLibrary::UnloadAll();
        engine_ = std::make_unique<engine::Engine>();
        Driver::SetFeaturesUnlockLevelForTests(3);
    }
    void TearDown() override {
        // The engine goes first, while the tables and prefabs its objects were built from are
        // still loaded. The rest undoes process-wide settings that would otherwise reach the next
        // test.
        engine_.reset();
        Driver::SetFeaturesUnlockLevelForTests(std::nullopt);
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        engine::PrefabLibrary::UnloadAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step();
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ShippedRiderTest, CreateShowsEachSkinAndFindsTheMountsAndCrown) {
    std::vector<std::string> skins = {"SkinMesh"};
    // Gives nine names in all: SkinMesh, then SkinMesh01 to SkinMesh08. The fixed "0" holds only
    // for single digits.
    for (int i = 1; i <= 8; ++i) skins.push_back("SkinMesh0" + std::to_string(i));
    for (const std::string& skin : skins) {
        SCOPED_TRACE(skin);
        Driver* d = Driver::Create(nullptr, skin, engine::Vector3(0, 0.5f, 0));
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->skinMesh(), nullptr);
        EXPECT_EQ(d->skinMesh()->name, skin);
        EXPECT_TRUE(d->skinMesh()->activeInHierarchy());
        int shown = 0;
        // A skin that is not found counts as not shown. As the chosen one was just seen active, a
        // count of 1 means the other eight are off.
        for (const std::string& other : skins)
            if (engine::GameObject* s = OrukUtils::FindGameObjectByName(d->gameObject(), other); s && s->activeSelf()) ++shown;
        EXPECT_EQ(shown, 1) << "only the chosen skin is shown";
        EXPECT_FLOAT_EQ(d->transform()->position().y, 0.5f);
        EXPECT_TRUE(d->hatMountPoint);
        EXPECT_TRUE(d->spinePoint());
        EXPECT_NE(d->rockectMountPoint(), nullptr);
        ASSERT_TRUE(d->crown);
        EXPECT_FALSE(d->crown->enabled());
        ASSERT_TRUE(d->mainAnimator());
        for (const char* p : {"SpeedValue", "TurnValue", "Running", "AniMirror", "Shooting"})
            EXPECT_TRUE(d->mainAnimator()->HasParameter(engine::Animator::StringToHash(p))) << p;
        EXPECT_TRUE(d->mainAnimator()->HasState(0, d->mDriveStateID));
        // This test never steps the engine, so the rider is removed at once and does not wait for
        // a frame.
        engine::Object::DestroyImmediate(d->gameObject());
    }
}

TEST_F(ShippedRiderTest, EveryWeaponOfTheTableIsEquippedAndEachMotionReachesItsHit) {
    Driver* d = Driver::Create(nullptr, "SkinMesh", engine::Vector3::zero());
    ASSERT_NE(d, nullptr);
    // One suit is enough to show that its texture reaches the skin's material, so the loop stops
    // after the first.
    for (const auto& suit : SuitTemplate::Dic()) {
        d->SetSuit(suit);
        EXPECT_EQ(d->suit(), suit);
        auto* skin = d->skinMesh()->GetComponent<engine::Renderer>();
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->material()->mainTexture, engine::Material::LoadTexture(suit->texPath));
        break;
    }
    engine::GameObject* targetObject = engine::GameObject::Create("target");
    targetObject->transform()->SetPosition({2, 0.5f, 1});
    DummyTarget* target = targetObject->AddComponent<DummyTarget>();
    int weapons = 0;
    for (const auto& weapon : WeaponTemplate::Dic()) {
        SCOPED_TRACE("weapon " + weapon->key);
        ++weapons;
        d->SetWeapon(weapon, 1);
        ASSERT_TRUE(d->weaponAttribute());
        if (!weapon->prefabPath.empty()) {
            ASSERT_TRUE(d->mWeaponObject);
            // Guns are checked for their muzzle effect and other weapons for their trail. A weapon
            // without a prefab path has no object to look at.
            if (weapon->type == WeaponType::gun) {
                EXPECT_TRUE(d->mFireSaoShe);
            } else {
                EXPECT_TRUE(d->mWeaponTrail);
            }
        }
        // A motion's key is also the name of its animator state on layer 0.
        for (const auto& motion : weapon->motionList) {
            SCOPED_TRACE("motion " + motion->key);
            EXPECT_TRUE(d->mainAnimator()->HasState(0, engine::Animator::StringToHash(motion->key)));
        }
        int hits = 0;
        // The callback holds a reference to hits, which lives for one pass of the loop, so the
        // attack is played out before the pass ends.
        d->Attack(target, [&](int) { ++hits; });
        for (int i = 0; i < 600 && d->attacking; ++i) Frames(1);
        EXPECT_FALSE(d->attacking);
        // A gun reports each of its shots: with attackTimes at 3 the callback must run three
        // times. Any other weapon reports exactly one hit.
        EXPECT_EQ(hits, weapon->type == WeaponType::gun ? d->weaponAttribute()->attackTimes : 1);
        // The drive state is entered by hand, then frames run until CanAttack allows the next
        // weapon its turn.
        d->mainAnimator()->Play("drive", 0);
        bool ready = false;
        for (int i = 0; i < 600 && !ready; ++i) {
            Frames(1);
            ready = d->CanAttack();
        }
        EXPECT_TRUE(ready) << "back in the drive state after the interval";
    }
    // Keeps the test from passing on an empty or cut-down table, where the loop would check little
    // or nothing.
    EXPECT_GE(weapons, 10);
    for (const auto& hat : HatTemplate::Dic()) {
        d->SetHat(hat);
        break;
    }
    ASSERT_TRUE(d->mHat);
    // The hat's own pointer is kept because the check after Hurt is about the object, whatever the
    // driver's field holds by then.
    engine::GameObject* hat = d->mHat.get();
    d->Hurt(false, engine::Vector3::zero());
    EXPECT_EQ(hat->transform()->parent(), nullptr);
    // Taken before the death, since the Driver component is gone afterwards while its object
    // remains. From here on d must not be used.
    engine::GameObject* rider = d->gameObject();
    d->ExcuteDeath({0, 2, 10});
    Frames(30);
    EXPECT_EQ(rider->GetComponent<Driver>(), nullptr);
    int loose = 0;
    // Inactive children are searched too. Five is a lower limit, not the exact number of bodies.
    for (engine::Rigidbody* body : rider->GetComponentsInChildren<engine::Rigidbody>(true))
        if (!body->isKinematic()) ++loose;
    EXPECT_GE(loose, 5) << "the ragdoll bodies are let go";
}

}  // namespace
