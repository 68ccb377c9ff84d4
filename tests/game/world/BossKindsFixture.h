/*
 * Builds the scene that the boss tests run in and gives them the tools to watch shots. Set-up
 * writes the effect prefabs to a temporary directory and puts it in the engine's global asset
 * roots, then places a player; tear-down undoes this, so the order of both matters. A test turns a
 * Row into a template, has a boss made from it and calls Play itself. While RunLogging steps the
 * engine, each ShotLog records new objects by name, and Volleys can then group the recorded times.
 */
#pragma once
// Bosses of each kind built in code (the child nodes their models carry),
// with one phase row, aimed at a player's motorcycle standing on a flat road.
// The effects their shots are made of are small test prefabs, so every shot
// leaves an object of the effect's name that a ShotLog can time and place.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "game/world/MotorcycleRig.h"
#include "world/Boss.h"
#include "world/BossBeast.h"
#include "world/BossCar.h"
#include "world/BossCopter.h"
#include "world/BossDragon.h"
#include "world/BossDrone.h"
#include "world/BossFighter.h"
#include "world/BossTank.h"
#include "world/MotorcycleHost.h"

namespace boss_kinds {

using engine::Vector3;

// Template copies these values into the attribute row of the boss, so a test sets only the ones it
// cares about. How the two comb values are read depends on the kind: the drone takes them as total
// shots and number of waves, so a maximum below the minimum is a valid row.
struct Row {
    int ATK = 10;
    float attackCD = 3;
    int attackMinComb = 2;
    int attackMaxComb = 4;
    float attackCombInterval = 0.5f;
    float keepDistance = 18;
    float nearInterval = 1000;
    float nearDuration = 5;
};

// Every object of one name made while it runs: when and where it appeared.
class ShotLog {
public:
    explicit ShotLog(std::string name) : name_(std::move(name)) {}
    // Time, position and velocity are copies taken at first sight, so they stay readable after the
    // object is destroyed. Test `object` before using it.
    struct Shot {
        float time;
        Vector3 position;
        Vector3 velocity;  // of its rigid body when it appeared
        engine::Ref<engine::GameObject> object;  // empty once its effect's time is over
        std::string note;                         // what `describe` said of it when it appeared
    };
    // Called on every new object as it appears, to note what it carries.
    std::function<std::string(engine::GameObject*)> describe;
    // Call this after each engine step: an object made and destroyed between two scans is missed.
    // The time stored is that of the scan, so it is exact to one frame. Without a current engine
    // nothing is recorded.
    void Scan() {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return;
        // The name is tested first, so only matching objects enter the set of seen ones. The
        // insert reports true just once for an ID, which is what keeps an object that lives for
        // many frames down to one entry.
        for (engine::GameObject* go : e->AllGameObjects())
            if (go->name == name_ && seen_.insert(go->GetInstanceID()).second)
                shots.push_back({engine::Time::time(), go->transform()->position(), VelocityOf(go),
                                 engine::Ref<engine::GameObject>(go), describe ? describe(go) : std::string()});
    }
    // Entries are appended at the current time, so their times never go down within a run. Volleys
    // relies on that order.
    std::vector<Shot> shots;

private:
    // An object without a rigid body gives zero, so a zero velocity does not tell a resting body
    // from a missing one.
    static Vector3 VelocityOf(engine::GameObject* go) {
        const engine::Rigidbody* rb = go->GetComponent<engine::Rigidbody>();
        return rb ? rb->velocity() : Vector3(0, 0, 0);
    }
    std::string name_;
    // IDs are kept instead of pointers because the address of a destroyed object can be reused,
    // and the new object would then pass for one already seen.
    std::set<int> seen_;
};

// Adds the component of `type`'s kind, as Boss::Create does.
inline Boss* AddKind(engine::GameObject* go, BossType type) {
    // AddComponent needs its type at compile time, hence a branch for each kind. A type without a
    // branch adds nothing and gives nullptr, which the caller has to check.
    switch (type) {
        case BossType::beast: return go->AddComponent<BossBeast>();
        case BossType::car: return go->AddComponent<BossCar>();
        case BossType::copter: return go->AddComponent<BossCopter>();
        case BossType::dragon: return go->AddComponent<BossDragon>();
        case BossType::drone: return go->AddComponent<BossDrone>();
        case BossType::fighter: return go->AddComponent<BossFighter>();
        case BossType::tank: return go->AddComponent<BossTank>();
        default: return nullptr;
    }
}

class BossKindsFixture : public moto_rig::MotorcycleRig {
protected:
    // Each entry serves as both the path below Effect/ITO/ and the object's name. The entries with
    // slashes become nested directories on disk but keep the whole string as their name, so a
    // ShotLog must be given the whole string too.
    static constexpr const char* kEffects[] = {"grenade01",
                                               "grenade",
                                               "fireball",
                                               "weapon11",
                                               "weapon15",
                                               "boss03_fire",
                                               "saoshedandao",
                                               "saoshedibiao",
                                               "hit",
                                               "HuanPi/bulletBlue/PlasmaRed_Big_Projectile",
                                               "HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile"};

    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test processes that run side by side from writing to, and
        // deleting, the same directory.
        dir_ = std::filesystem::temp_directory_path() / ("moto-bosskinds-" + std::to_string(rd()));
        savedRoots_ = engine::AssetPaths::Roots();
        // The temporary directory goes in front and the saved roots follow, so the regular assets
        // stay reachable beside the test prefabs.
        std::vector<std::filesystem::path> roots{dir_};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        engine::AssetPaths::SetRoots(roots);
        for (const char* fx : kEffects) WritePrefab(std::string("Effect/ITO/") + fx, fx);
        // Loaded prefabs and the catalogue are static state that outlasts a single test. They are
        // refreshed only now, when the files are written and the roots point at them; done
        // earlier, the refresh would not take in the new directory.
        engine::PrefabLibrary::UnloadAll();
        engine::Addressables::ReloadCatalogue();
        MotorcycleRig::SetUp();
        // Seeding after the rig's set-up means that random draws made there cannot shift the
        // sequence the bosses see.
        engine::Random::InitState(20261226);
        Road();
        player_ = Bike<MotorcycleHost>(VehicleType::motor, 0.35f, {0, 0, 0});
        // As on the shipped motorcycles, the body is on the motor layer the
        // strafes look for, its frame box reaching down near the road.
        engine::GameObject* body = OrukUtils::FindGameObjectByNameInAllChildren(player_->gameObject(), "body");
        body->SetLayer(GameLayers::Motor);
        // The frame is a sibling of the body, not its child, so its position is relative to the
        // body's parent. Taking the size as full extents, a height of 0.6 centred at 0.5 spans 0.2
        // to 0.8, and the length of 1.6 reaches 0.8 to the front and to the back.
        engine::GameObject* frame = engine::GameObject::Create("frame", body->transform()->parent());
        frame->SetLayer(GameLayers::Motor);
        frame->transform()->SetLocalPosition({0, 0.5f, 0});
        frame->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.6f, 1.6f});
    }
    // The rig is taken down first, while the prefabs and roots its scene was built with are still
    // in place. The catalogue is reloaded after the roots are restored, so that it does not keep
    // entries from the directory about to go.
    void TearDown() override {
        MotorcycleRig::TearDown();
        engine::PrefabLibrary::UnloadAll();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Addressables::ReloadCatalogue();
        std::error_code ec;
        // The error_code overload reports a failed delete instead of throwing, so a leftover
        // directory does not fail a test.
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes a prefab that has a name and no components, so whatever a shot carries, such as its
    // projectile, was added by the code that fired it. The stream is a temporary that closes at
    // the end of the statement, which leaves the file complete before anything loads it.
    void WritePrefab(const std::string& path, const std::string& name) {
        const std::filesystem::path file = dir_ / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << engine::Json{{"name", name}, {"components", engine::Json::array()}}.dump();
    }

    static std::shared_ptr<BossTemplate> Template(BossType type, const Row& r, float driveHeight = 0) {
        auto attr = std::make_shared<BossAttributeTemplate>();
        attr->ATK = r.ATK;
        attr->attackCD = r.attackCD;
        attr->attackMinComb = r.attackMinComb;
        attr->attackMaxComb = r.attackMaxComb;
        attr->attackCombInterval = r.attackCombInterval;
        // This interval and generateXueBaoInterval are fixed far above the few seconds a test runs
        // for, and the percentage is 0, so that volleys are what a test observes.
        attr->generateRocketInterval = 100000;
        attr->keepDistance = r.keepDistance;
        attr->generateXueBaoPercentage = 0;
        attr->generateXueBaoInterval = 100000;
        attr->nearInterval = r.nearInterval;
        attr->nearDuration = r.nearDuration;
        auto row = std::make_shared<BossTemplate>();
        row->type = type;
        row->driveHeight = driveHeight;
        row->halfRoadWidth = 3;
        row->maxHP = 1000;
        row->attributeList.push_back(attr);
        // The list and `attribute` share one object: a change made through either shows in both.
        row->attribute = attr;
        return row;
    }

    // The child nodes each kind's model carries.
    static void Nodes(engine::GameObject* boss, BossType type) {
        // Node names and nesting are the contract with the boss classes, so a renamed node there
        // has to be renamed here as well. The three nodes made before the switch are common to all
        // kinds, including one that has no case below.
        engine::Transform* root = boss->transform();
        auto child = [](engine::Transform* parent, const char* name, const Vector3& at) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            go->transform()->SetLocalPosition(at);
            return go->transform();
        };
        child(root, "attackTarget", {0, 1, 0});
        child(root, "flyTextTarget", {0, 2, 0});
        child(root, "trail", {0, 0, 0});
        switch (type) {
            case BossType::beast: {
                engine::Transform* body = child(root, "root", {0, 0, 0});
                engine::Transform* head = child(body, "head", {0, 1.5f, 0});
                child(head, "LookAt", {0, 0, 1});
                break;
            }
            case BossType::car:
            case BossType::tank:
            case BossType::dragon: {
                engine::Transform* body = child(root, "body", {0, 0, 0});
                child(root, "wheel", {0, 0, 0});
                engine::Transform* cannon = child(body, "cannon", {0, 1.5f, 0});
                // The half turn makes the child's local +z point along the boss's -z: a lunch node
                // 1.5 in front of the cannon ends up at (0, 1.5, -1.5) from the root.
                cannon->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));  // facing back, as modelled
                child(cannon, "lunch", {0, 0, 1.5f});
                break;
            }
            case BossType::copter: {
                engine::Transform* body = child(root, "body", {0, 0, 0});
                engine::Transform* cannon = child(body, "cannon", {0, -0.5f, 0});
                child(cannon, "lunch", {0, 0, 1});
                break;
            }
            case BossType::drone: {
                engine::Transform* body = child(root, "body", {0, 0, 0});
                // Number 1 sits at x = -1 and number 2 at x = 1. Each hitdirection shares its
                // cannon's position but hangs from the body, so turning the cannon does not turn
                // it.
                for (int i : {1, 2}) {
                    const float x = i == 1 ? -1.0f : 1.0f;
                    const std::string n = std::to_string(i);
                    engine::Transform* cannon = child(body, ("cannon" + n).c_str(), {x, -0.5f, 0});
                    child(cannon, ("lunch" + n).c_str(), {0, 0, 1});
                    child(body, ("hitdirection" + n).c_str(), {x, -0.5f, 0});
                }
                break;
            }
            case BossType::fighter: {
                engine::Transform* body = child(root, "body", {0, 0, 0});
                for (const char* c : {"c1", "c2", "c3", "c4"}) child(body, c, {0, 0, 0});
                child(body, "lunch", {0, 0, -1});
                break;
            }
            default:
                break;
        }
    }

    // A boss of kind T from `row`, initialised and aimed at the player.
    template <class T>
    T* MakeBoss(const std::shared_ptr<BossTemplate>& row,
                const std::function<void(engine::GameObject*)>& dress = nullptr) {
        // The order matters: the nodes and whatever `dress` adds exist before the boss component
        // does, and the template row is set before Init runs. `dress` is therefore the place for
        // things the boss should find on its own object, such as an animator.
        engine::GameObject* go = engine::GameObject::Create("boss");
        Nodes(go, row->type);
        if (dress) dress(go);
        T* boss = go->AddComponent<T>();
        boss->templateRow = row;
        boss->Init();
        // Covers a boss whose Init leaves the attribute unset; one that Init has chosen is kept.
        // The list must not be empty, as front() on an empty vector is undefined.
        if (!boss->attribute) boss->attribute = row->attributeList.front();
        boss->SetTargetHost(player_);
        return boss;
    }

    // Picks the class from the row's type at run time, for tests that need only the base pointer.
    // It passes no `dress`; call MakeBoss directly for that or for the concrete type.
    Boss* MakeKind(const std::shared_ptr<BossTemplate>& row) {
        switch (row->type) {
            case BossType::beast: return MakeBoss<BossBeast>(row);
            case BossType::car: return MakeBoss<BossCar>(row);
            case BossType::copter: return MakeBoss<BossCopter>(row);
            case BossType::dragon: return MakeBoss<BossDragon>(row);
            case BossType::drone: return MakeBoss<BossDrone>(row);
            case BossType::fighter: return MakeBoss<BossFighter>(row);
            case BossType::tank: return MakeBoss<BossTank>(row);
            default: return nullptr;
        }
    }

    // The name of the object each shot of a kind leaves (one per shot; the
    // drone's two beams leave two).
    static const char* ShotName(BossType type) {
        switch (type) {
            case BossType::beast:
            case BossType::car: return "grenade01";
            case BossType::tank: return "grenade";
            case BossType::dragon: return "fireball";
            case BossType::copter:
            case BossType::drone: return "saoshedibiao";
            case BossType::fighter: return "weapon15";  // one at each of the four fire points
            default: return "";
        }
    }
    // Divide the number of logged objects by this to get shots: a fighter volley of 3 leaves 12
    // objects, a drone volley of 8 leaves 16.
    static int MarksPerShot(BossType type) {
        return type == BossType::drone ? 2 : type == BossType::fighter ? 4 : 1;
    }

    // Steps the engine for `seconds`, scanning the logs every frame.
    void RunLogging(float seconds, std::initializer_list<ShotLog*> logs) {
        const float end = engine::Time::time() + seconds;
        // The small margin absorbs rounding in the summed frame times; without it a sum just short
        // of the end would cost one extra frame. Scanning follows each step, so an object is
        // logged in the frame that made it.
        while (engine::Time::time() < end - 1e-4f) {
            engine_->Step();
            for (ShotLog* log : logs) log->Scan();
        }
    }

    // Groups shot times into volleys: a gap over `gap` s starts a new one.
    static std::vector<std::vector<float>> Volleys(const ShotLog& log, float gap = 1.0f) {
        std::vector<std::vector<float>> out;
        for (const ShotLog::Shot& s : log.shots) {
            // The gap is measured from the previous shot, not from the start of the volley, so a
            // long volley is not cut. Times 3, 3.5, 4 and 7 give {3, 3.5, 4} and {7}. The empty
            // test comes first because back() needs an element; a log without shots gives no
            // volleys.
            if (out.empty() || s.time - out.back().back() > gap) out.emplace_back();
            out.back().push_back(s.time);
        }
        return out;
    }

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> savedRoots_;
    // Set afresh by each SetUp and not deleted here, as the component belongs to its game object.
    // Do not use it after TearDown.
    MotorcycleHost* player_ = nullptr;
};

}  // namespace boss_kinds
