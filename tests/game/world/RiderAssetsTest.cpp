// The rider object and what it carries, as the rider code and the motorcycle
// use them: bones and mount points, the nine skins, the animator contract of
// every vehicle kind's controller (and that each attack clip reaches toward
// the target's side), the ragdoll, and every hat, weapon, suit and animator
// path of the tables.
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/config/HatTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/Ragdoll.h"
#include "engine/core/Application.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Texture2D.h"
#include "game/world/WorldFixture.h"
#include "world/Driver.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Depth-first search that leaves out t itself. A child's whole subtree is searched before its next
// sibling, so with duplicate names a deep match under the first child wins over the second child.
// Returns null when nothing matches.
Transform* Descendant(Transform* t, const std::string& name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (Transform* f = Descendant(c, name)) return f;
    }
    return nullptr;
}

// Looks one level down only, for nodes whose place in the hierarchy matters. A node of the same
// name nested deeper does not count.
Transform* DirectChild(Transform* t, const std::string& name) {
    for (Transform* c : t->children())
        if (c->gameObject()->name == name) return c;
    return nullptr;
}

// Shared by the tests below: Rider() makes the instance and remembers its animator, Bone() finds
// nodes by name, and PlayFor() advances the animator by hand without stepping the engine.
class RiderAssetsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
    }
    // Undoes SetUp in reverse order, so neither loaded tables nor the language carry over into the
    // next test.
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }

    // Also sets animator_, which PlayFor and the tests use, so it has to be called first. It
    // returns null when the prefab is missing, and animator_ may be null even when the rider is
    // not.
    GameObject* Rider() {
        engine::Ref<GameObject> prefab = engine::PrefabLibrary::Load("Entities/Player/player");
        if (!prefab) return nullptr;
        GameObject* go = engine::Instantiate(prefab.get());
        animator_ = go->GetComponent<engine::Animator>();
        return go;
    }
    Transform* Bone(GameObject* rider, const std::string& name) { return Descendant(rider->transform(), name); }

    // Plays `state` from drive and stops at `seconds` after the start.
    void PlayFor(const std::string& state, float seconds, bool crossFade) {
        // A step of zero length moves no time forward. It lets the animator settle in its present
        // state, which the fade then starts from.
        animator_->Evaluate(0.0f);
        if (crossFade)
            animator_->CrossFadeInFixedTime(state, 0.15f);
        else
            animator_->Play(state);
        const float step = 1.0f / 60.0f;
        // The half step rounds to the nearest whole number of frames and absorbs float drift: 0.15
        // s gives 9 steps, and 0.16 s gives 10. Comparing t alone with seconds could add a step
        // when the sum lands just short.
        for (float t = 0.0f; t + step * 0.5f < seconds; t += step) animator_->Evaluate(step);
    }

    engine::Animator* animator_ = nullptr;
};

TEST_F(RiderAssetsTest, TheRiderHasEveryBoneAndMountPointUprightOnItsSide) {
    GameObject* rider = Rider();
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(animator_, nullptr);
    ASSERT_TRUE(animator_->runtimeAnimatorController());
    // Mount points carry hats, weapons and the rocket with the prop's own
    // axes, so at rest they must stand upright; the side is +x for right.
    struct Mount {
        const char* name;
        float side;  // sign of x, 0 for the middle
    };
    for (const Mount& m : {Mount{"Hat", 0}, Mount{"weaponL", -1}, Mount{"weaponR", 1}, Mount{"weaponGunL", -1},
                           Mount{"weaponGunR", 1}, Mount{"weaponRocket", 1}}) {
        SCOPED_TRACE(m.name);
        Transform* t = Bone(rider, m.name);
        ASSERT_NE(t, nullptr);
        // A dot product above 0.999 allows a tilt of roughly 2.5 degrees.
        EXPECT_GT(Vector3::Dot(t->up(), Vector3::up()), 0.999f);
        EXPECT_GT(Vector3::Dot(t->forward(), Vector3::forward()), 0.999f);
        // Multiplying by the side lets one comparison serve both hands: a left mount at x = -0.3
        // gives 0.3, and one on the wrong side comes out negative and fails.
        if (m.side == 0)
            EXPECT_NEAR(t->position().x, 0.0f, 0.01f);
        else
            EXPECT_GT(t->position().x * m.side, 0.15f);
    }
    for (const char* bone : {"Bip001 Pelvis", "Bip001 Spine", "Bip001 Head"}) EXPECT_NE(Bone(rider, bone), nullptr) << bone;
    // The hat sits on top of the head, the hands reach ahead to the grips.
    EXPECT_GT(Bone(rider, "Hat")->position().y, Bone(rider, "Bip001 Head")->position().y + 0.2f);
    EXPECT_GT(Bone(rider, "weaponL")->position().z, 0.4f);
    // Every bone the animator moves by goals is found.
    for (int b = 0; b < static_cast<int>(engine::HumanBodyBones::LastBone); ++b)
        EXPECT_NE(animator_->GetBoneTransform(static_cast<engine::HumanBodyBones>(b)), nullptr) << b;
}

TEST_F(RiderAssetsTest, NineSkinsAreHiddenDirectChildrenWithTheirOwnColours) {
    GameObject* rider = Rider();
    ASSERT_NE(rider, nullptr);
    std::set<std::vector<int>> jackets;
    for (int i = 0; i <= 8; ++i) {
        // The first skin has no number and the others run from SkinMesh01 to SkinMesh08, which
        // makes nine names.
        const std::string name = i == 0 ? std::string("SkinMesh") : "SkinMesh0" + std::to_string(i);
        SCOPED_TRACE(name);
        Transform* skin = DirectChild(rider->transform(), name);
        ASSERT_NE(skin, nullptr);
        EXPECT_FALSE(skin->gameObject()->activeSelf());  // the motorcycle shows one
        auto* smr = skin->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(smr, nullptr);
        ASSERT_TRUE(smr->sharedMesh);
        EXPECT_GT(smr->sharedMesh->vertexCount(), 200);
        // Each bone must belong to this instance. A reference left pointing into the prefab would
        // keep the skin from moving with the rider.
        for (const auto& bone : smr->bones) {
            ASSERT_TRUE(bone);
            EXPECT_TRUE(bone->IsChildOf(rider->transform()));
        }
        ASSERT_TRUE(smr->sharedMaterial());
        // Reading a pixel needs a Texture2D; the cast gives null for any other kind of texture,
        // and the next line fails the test.
        auto tex = std::dynamic_pointer_cast<engine::Texture2D>(smr->sharedMaterial()->mainTexture);
        ASSERT_TRUE(tex);
        // The jacket's cell of the palette (second cell of the top row).
        const auto c = tex->GetPixel(tex->width() * 3 / 8, tex->height() * 7 / 8);
        // Dividing by 16 groups close shades, so jackets must differ visibly to count as distinct:
        // 200 and 205 both become 12, while 208 becomes 13.
        jackets.insert({c.r / 16, c.g / 16, c.b / 16});
    }
    // The set drops duplicates, so two skins with the same coarse colour would leave fewer than
    // nine entries.
    EXPECT_EQ(jackets.size(), 9u);
}

TEST_F(RiderAssetsTest, EveryRiderControllerHasTheParametersAndStatesTheRiderPlays) {
    std::set<std::string> paths;
    // Rows may share a controller; the set makes sure each path is checked once.
    for (const auto& motor : MotorcycleTemplate::Dic()) paths.insert(motor->animatorPath);
    ASSERT_GE(paths.size(), 5u);
    std::vector<std::string> states = {"drive", "hurt", "rocket_attack_start", "rocket_attack"};
    // Every attack motion in the table is played as a state of the same name, so each key must
    // exist in every controller.
    for (const auto& motion : WeaponMotionTemplate::Dic()) states.push_back(motion->key);
    // Four fixed states plus at least ten motions. Without this limit an empty table would pass
    // unnoticed.
    ASSERT_GE(states.size(), 14u);
    // Comes before the first Load, so that the resource system knows how to read controllers.
    engine::AnimatorController::RegisterLoader();
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto controller = engine::Resources::Load<engine::AnimatorController>(path);
        ASSERT_TRUE(controller);
        const std::vector<std::pair<std::string, engine::AnimatorParameterType>> params = {
            {"SpeedValue", engine::AnimatorParameterType::Float}, {"TurnValue", engine::AnimatorParameterType::Float},
            {"Running", engine::AnimatorParameterType::Bool},     {"AniMirror", engine::AnimatorParameterType::Bool},
            {"Shooting", engine::AnimatorParameterType::Bool}};
        for (const auto& [name, type] : params) {
            bool found = false;
            // Name and type must match on the same parameter; a TurnValue declared as Bool would
            // not do.
            for (const auto& p : controller->parameters) found = found || (p.name == name && p.type == type);
            EXPECT_TRUE(found) << name;
        }
        ASSERT_FALSE(controller->layers.empty());
        const engine::AnimatorLayer& base = controller->layers.front();
        EXPECT_EQ(base.name, "Base Layer");
        EXPECT_TRUE(base.ikPass);  // head and hand follow a gun's target
        // Stops the test here because the index is used on the next line, where a negative value
        // would read outside the states.
        ASSERT_GE(base.defaultState, 0);
        EXPECT_EQ(base.states[static_cast<size_t>(base.defaultState)].fullPathHash,
                  engine::AnimatorHash::Of("Base Layer.drive"));
        // FindState takes the short name, while the hash checked above is made from the full path
        // with the layer's name in front.
        for (const std::string& s : states) {
            const int i = base.FindState(s);
            ASSERT_GE(i, 0) << s;
            const engine::AnimatorMotion& m = base.states[static_cast<size_t>(i)].motion;
            // A blend tree keeps its clips on its children and a plain motion holds its own, so
            // the two are checked in different places. An empty tree would play nothing.
            if (m.isBlendTree()) {
                ASSERT_FALSE(m.children.empty()) << s;
                for (const auto& c : m.children) EXPECT_TRUE(c.clip) << s;
            } else {
                EXPECT_TRUE(m.clip) << s;
            }
        }
    }
}

// Each attack motion, for a target on either side, at the moment of the hit:
// the weapon in the hand the rider code picks reaches out toward the target
// (a kick: the boot on that side), a gun points ahead from the target's side.
struct AttackCase {
    std::string motion;
    bool right;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of AttackCase.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.motion << (c.right ? ", target right" : ", target left"); }

class RiderAttackTest : public RiderAssetsTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(RiderAttackTest, TheBlowLandsOnTheTargetsSide) {
    const AttackCase& c = GetParam();
    // The cases are written out by key, so a motion that has been renamed or removed in the table
    // fails here.
    auto motion = WeaponMotionTemplate::Tem(c.motion);
    ASSERT_TRUE(motion);
    GameObject* rider = Rider();
    ASSERT_NE(rider, nullptr);
    // The inequality works as an exclusive or. A motion with mirror off is mirrored for a target
    // on the right; one with mirror on is mirrored for a target on the left. Both switches must be
    // set before PlayFor starts the state.
    animator_->SetBool("AniMirror", motion->mirror != c.right);
    // rfind with position 0 is a prefix test, so this covers shoot_1h and shoot_2h.
    const bool gun = c.motion.rfind("shoot", 0) == 0;
    animator_->SetBool("Shooting", gun);
    // Stops at the table's own trigger delay, so changing that delay or the clip's timing can
    // break the pose checks below.
    PlayFor(c.motion, motion->attackTriggerDelay, true);
    const float side = c.right ? 1.0f : -1.0f;
    // Normally the hand on the target's side holds the weapon; weaponMirror swaps it. For a target
    // on the right with weaponMirror set, the left hand is checked.
    const bool rightHand = c.right != motion->weaponMirror;
    if (c.motion.rfind("kick", 0) == 0) {
        // Either boot may do the kicking, so the one reaching further toward the target counts.
        // With the target on the left, feet at -0.5 and 0.1 give 0.5 and -0.1, and 0.5 passes.
        const float reach = std::max(Bone(rider, "Bip001 L Foot")->position().x * side,
                                     Bone(rider, "Bip001 R Foot")->position().x * side);
        EXPECT_GT(reach, 0.45f);
    } else if (gun) {
        Transform* hand = Bone(rider, rightHand ? "weaponGunR" : "weaponGunL");
        EXPECT_GT(hand->position().x * side, 0.05f);
        EXPECT_GT(hand->position().z, 0.45f);
        // Allows about 32 degrees off straight ahead, far looser than the check at rest, since the
        // arm is in the middle of a motion.
        EXPECT_GT(Vector3::Dot(hand->forward(), Vector3::forward()), 0.85f);
    } else {
        Transform* hand = Bone(rider, rightHand ? "weaponR" : "weaponL");
        // No weapon is attached in this test, so a point 0.6 along the mount's up axis takes the
        // place of the blade's end.
        const Vector3 tip = hand->position() + hand->up() * 0.6f;
        EXPECT_GT(tip.x * side, 0.3f);
    }
}

std::vector<AttackCase> AttackCases() {
    std::vector<AttackCase> cases;
    // Ten motions on two sides make twenty cases. A new motion in the table gets no case until its
    // key is added here.
    for (const char* m : {"kick_R", "kick_L", "swing_R", "swing_L", "smash_R", "smash_L", "stab_R", "stab_L",
                          "shoot_1h", "shoot_2h"})
        for (bool right : {false, true}) cases.push_back({m, right});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Motions, RiderAttackTest, ::testing::ValuesIn(AttackCases()),
                         [](const ::testing::TestParamInfo<AttackCase>& i) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the side is added to the key, as in
                             // kick_R_TargetRight.
                             return i.param.motion + (i.param.right ? "_TargetRight" : "_TargetLeft");
                         });

TEST_F(RiderAssetsTest, HurtThrowsTheRiderAwayFromTheHitAndLeaningFollowsTheTurn) {
    GameObject* rider = Rider();
    ASSERT_NE(rider, nullptr);
    Transform* head = Bone(rider, "Bip001 Head");
    struct Case {
        const char* what;
        bool mirror;
        float side;
    };
    // Both cases use the same rider, so the second depends on the first having returned to drive,
    // which the end of the loop body checks.
    for (const Case& c : {Case{"hit from the left", false, 1.0f}, Case{"hit from the right", true, -1.0f}}) {
        SCOPED_TRACE(c.what);
        animator_->SetBool("AniMirror", c.mirror);
        // Starts hurt at once, without a fade, so after 9 steps the pose comes from the clip alone
        // and is not blended with drive.
        PlayFor("hurt", 0.15f, false);
        EXPECT_GT(head->position().x * c.side, 0.08f);
        // It is back in drive on its own.
        for (int i = 0; i < 90; ++i) animator_->Evaluate(1.0f / 60.0f);
        EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).fullPathHash, engine::AnimatorHash::Of("Base Layer.drive"));
        // The state hash alone could already read drive while a blend is still running; this makes
        // sure the return is finished.
        EXPECT_FALSE(animator_->IsInTransition(0));
    }
    // The sign of the turn is also the side the head should lean to, so a single product checks
    // both directions. Ten frames give the lean time to build up.
    for (float turn : {-1.0f, 1.0f}) {
        animator_->SetFloat("TurnValue", turn);
        for (int i = 0; i < 10; ++i) animator_->Evaluate(1.0f / 60.0f);
        EXPECT_GT(head->position().x * turn, 0.08f) << turn;
    }
}

TEST_F(RiderAssetsTest, TheRagdollHangsTogetherWhenLetGo) {
    GameObject* rider = Rider();
    ASSERT_NE(rider, nullptr);
    // Collected before the ragdoll is let go; the same pointers are used again afterwards to see
    // where each part went.
    const auto bodies = engine::Ragdoll::Bodies(*rider->transform());
    ASSERT_GE(bodies.size(), 11u);
    for (engine::Rigidbody* body : bodies) {
        SCOPED_TRACE(body->gameObject()->name);
        // Until it is activated the ragdoll must not disturb the animated rider, so its bodies are
        // kinematic and their capsules are off.
        EXPECT_TRUE(body->isKinematic());
        auto* capsule = body->gameObject()->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_FALSE(capsule->enabled());
        // The joints form a tree with the pelvis as its root: the pelvis alone may lack a joint,
        // and any other body without one would drop away on its own.
        if (auto* joint = body->gameObject()->GetComponent<engine::CharacterJoint>()) {
            ASSERT_TRUE(joint->connectedBody);
            EXPECT_TRUE(joint->connectedBody->transform()->IsChildOf(rider->transform()));
        } else {
            EXPECT_EQ(body->gameObject()->name, "Bip001 Pelvis");
        }
    }
    engine::Ragdoll::Activate(*rider->transform(), Vector3(0, 2, 6));
    for (int i = 0; i < 60; ++i) engine_->Step();
    Transform* pelvis = Bone(rider, "Bip001 Pelvis");
    for (engine::Rigidbody* body : bodies) {
        const Vector3 p = body->transform()->position();
        // Checked before the distance, so that a simulation that blew up is reported as such and
        // ends the test.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << body->gameObject()->name;
        // Measured from the pelvis and not from the start, since the whole body is meant to
        // travel. A broken joint shows as a part left behind.
        EXPECT_LT(Vector3::Distance(p, pelvis->position()), 1.3f) << body->gameObject()->name;
    }
    EXPECT_GT(pelvis->position().z, 1.0f);  // it flew on with the given velocity
}

TEST_F(RiderAssetsTest, EveryHatWeaponSuitAndTheCrownOfTheTablesLoads) {
    for (const auto& hat : HatTemplate::Dic()) {
        SCOPED_TRACE("hat " + hat->key);
        engine::Ref<GameObject> prefab = engine::PrefabLibrary::Load(hat->prefabPath);
        ASSERT_TRUE(prefab);
        EXPECT_NE(prefab->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
    }
    // The trail component can only be looked for when its type is registered in this build of the
    // tests; otherwise just the nodes are checked.
    const bool trailKnown = engine::ComponentRegistry::Instance().IsRegistered("MeleeWeaponTrail");
    int models = 0;
    for (const auto& weapon : WeaponTemplate::Dic()) {
        // A weapon without a prefab path has no model to load. It is skipped before the count, so
        // the minimum of ten below refers to real models.
        if (weapon->prefabPath.empty()) continue;
        SCOPED_TRACE("weapon " + weapon->key);
        ++models;
        engine::Ref<GameObject> prefab = engine::PrefabLibrary::Load(weapon->prefabPath);
        ASSERT_TRUE(prefab);
        GameObject* go = engine::Instantiate(prefab.get());
        EXPECT_NE(go->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
        if (weapon->type == WeaponType::stick) {
            Transform* trail = Descendant(go->transform(), "trail");
            ASSERT_NE(trail, nullptr);
            // Searched inside trail and not from the weapon's root, so a node called base or tip
            // elsewhere in the model cannot be taken by mistake.
            Transform* base = Descendant(trail, "base");
            Transform* tip = Descendant(trail, "tip");
            ASSERT_TRUE(base && tip);
            EXPECT_GT(tip->position().y - base->position().y, 0.15f);  // along the blade, away from the grip
            if (trailKnown) {
                EXPECT_NE(engine::ComponentRegistry::Instance().Find(trail->gameObject(), "MeleeWeaponTrail"), nullptr);
            }
        } else {
            // Both steps accept direct children only: fire right under the weapon, and saoshe
            // right under fire.
            Transform* fire = DirectChild(go->transform(), "fire");
            ASSERT_NE(fire, nullptr);
            Transform* muzzle = DirectChild(fire, "saoshe");
            ASSERT_NE(muzzle, nullptr);
            EXPECT_GT(muzzle->position().z, 0.15f);  // out at the barrel's end
            EXPECT_GT(Vector3::Dot(muzzle->forward(), Vector3::forward()), 0.999f);
            EXPECT_NE(fire->gameObject()->GetComponent<engine::ParticleSystem>(), nullptr);
        }
        // Removes each instance at once, so the models do not pile up in the scene while the table
        // is walked.
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_GE(models, 10);
    for (const auto& suit : SuitTemplate::Dic()) {
        SCOPED_TRACE("suit " + suit->key);
        EXPECT_TRUE(engine::Resources::Load<engine::Texture2D>(suit->texPath));
    }
    engine::Ref<GameObject> crown = engine::PrefabLibrary::Load("Entities/Information/crown");
    ASSERT_TRUE(crown);
    EXPECT_NE(crown->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
}

TEST_F(RiderAssetsTest, TheRiderCodeDressesAndArmsTheShippedRider) {
    // A bare object is enough of a seat, since Driver::Create needs just a transform to attach to.
    GameObject* seat = GameObject::Create("chassis");
    Driver* driver = Driver::Create(seat->transform(), "SkinMesh04", Vector3(0, 0.8f, -0.3f));
    ASSERT_NE(driver, nullptr);
    GameObject* rider = driver->gameObject();
    for (Transform* child : rider->transform()->children()) {
        const std::string& name = child->gameObject()->name;
        if (name.rfind("SkinMesh", 0) == 0) {
            // Of the skins, all hidden in the prefab, only the one named in Create may be switched
            // on. Children with other names are not looked at.
            EXPECT_EQ(child->gameObject()->activeSelf(), name == "SkinMesh04") << name;
        }
    }
    ASSERT_TRUE(driver->crown);
    // Hidden until the rider leads, by its renderer or its object.
    EXPECT_FALSE(driver->crown->enabled() && driver->crown->gameObject()->activeInHierarchy());
    EXPECT_TRUE(driver->crown->transform()->IsChildOf(driver->hatMountPoint.get()));
    ASSERT_TRUE(driver->hatMountPoint && driver->mBip001Spine);
    EXPECT_NE(driver->rockectMountPoint(), nullptr);
    // The same driver takes the whole table in turn, so each SetWeapon also has to replace what
    // the previous one left behind.
    for (const auto& weapon : WeaponTemplate::Dic()) {
        SCOPED_TRACE("weapon " + weapon->key);
        driver->SetWeapon(weapon, 1);
        if (weapon->prefabPath.empty()) {
            // Must hold even when the row before had a model: a weapon without one leaves the hand
            // empty and not still holding the old weapon.
            EXPECT_FALSE(driver->mWeaponObject);
            continue;
        }
        ASSERT_TRUE(driver->mWeaponObject);
        // With 1 as the second argument the model is expected under the left mount point.
        EXPECT_TRUE(driver->mWeaponObject->transform()->IsChildOf(driver->mLeftWeaponMountPoint.get()));
        // Sticks need their trail, and every other weapon with a model needs its fire effect and
        // muzzle.
        if (weapon->type == WeaponType::stick) {
            EXPECT_TRUE(driver->mWeaponTrail);
        } else {
            EXPECT_TRUE(driver->mWeaponFireEffectObject);
            EXPECT_TRUE(driver->mFireSaoShe);
        }
    }
    // Hats also follow one another on the same rider, and each must end up under the hat mount
    // that holds the crown.
    for (const auto& hat : HatTemplate::Dic()) {
        driver->SetHat(hat);
        ASSERT_TRUE(driver->mHat) << hat->key;
        EXPECT_TRUE(driver->mHat->transform()->IsChildOf(driver->hatMountPoint.get()));
    }
    for (const auto& suit : SuitTemplate::Dic()) {
        driver->SetSuit(suit);
        // Looked up again after every suit, so the check sees the renderer and material in use at
        // that moment and not ones kept from an earlier suit.
        auto* smr = driver->skinMesh()->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(smr && smr->sharedMaterial());
        EXPECT_TRUE(smr->sharedMaterial()->mainTexture) << suit->key;
    }
}

}  // namespace
