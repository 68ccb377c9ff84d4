#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "world/ChallengeBoss_HostRebirthBuff.h"
#include "world/IAttackTarget.h"

class BossTemplate;
class BossAttributeTemplate;
class GameWorldLevelInfo;
class MotorcycleHost;

// A level's boss: it drives ahead of the player, sways across the road,
// keeps its distance (or comes close against a melee weapon for a while),
// drops rocket and heal pickups and attacks with the pattern of its kind.
// Its hit points walk it through the phase rows of its template; at 0 it
// bursts into pieces. Each kind is a subclass registered for its BossType.
class Boss : public engine::MonoBehaviour, public IAttackTarget {
public:
    static void Declare(engine::ComponentDecl<Boss>& d);

    // ---- kinds and assets -----------------------------------------------------
    // Adds the component of one kind to a boss object.
    using KindFactory = std::function<Boss*(engine::GameObject*)>;
    static void RegisterKind(BossType type, KindFactory factory);
    // Registers T as the kind of `type` (and as a component).
    template <class T>
    static void RegisterKind(BossType type) {
        engine::ComponentRegistry::Instance().Register<T>();
        RegisterKind(type, [](engine::GameObject* go) -> Boss* { return go->AddComponent<T>(); });
    }
    static bool HasKind(BossType type);
    static void UnregisterKind(BossType type);  // tests

    // One loaded asset per kind, kept for the whole process.
    struct BossAsset {
        engine::Ref<engine::GameObject> prefab;
        std::string key;
        bool loading = false;
        bool failed = false;
    };
    static std::map<BossType, BossAsset>& bossGoDict();
    // Starts loading, for every boss row whose type has no entry yet, that
    // row's asset.
    static void InitBossGo();
    // Loads the asset of `type` if needed and calls `done(loaded)` once it is
    // there or has failed (at once when it is already settled).
    static void PreloadBossGo(BossType type, std::function<void(bool loaded)> done);
    // The asset of `type` has finished loading (successfully or not).
    static bool BossGoSettled(BossType type);
    // Makes the boss of `row`: its asset (an empty object when the asset is
    // missing), the component of its kind, Init. Null for a type outside the
    // seven kinds or a kind without a registered class.
    static Boss* Create(const std::shared_ptr<const BossTemplate>& row);

    // ---- state ----------------------------------------------------------------
    engine::Event<> onDeath;
    // Child "attackTarget": where weapons and rockets aim.
    engine::Ref<engine::Transform> attackTarget;
    // Child "flyTextTarget": where damage numbers float.
    engine::Ref<engine::Transform> flyTextTarget;
    // The boss row it was made from and the phase row in force.
    std::shared_ptr<const BossTemplate> templateRow;
    std::shared_ptr<const BossAttributeTemplate> attribute;
    int HP = 0;

    engine::Ref<engine::Transform> target;
    engine::Ref<MotorcycleHost> host;
    float followLerp = 0;
    float followTargetX = 0;
    float nextWeaponGenerateZ = 0;
    const engine::Vector3& velocity() const { return mVelocity; }
    engine::Ref<engine::Transform> triggerEffect;
    bool isPlaying = false;
    bool isXueBaoGenerating = false;
    float nextXueBaoGenerateZ = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<std::vector<engine::Color>> originRendererColors;
    float keepDistance = 0;
    float nearHostTimer = 0;
    bool isNeedNearHost = false;
    float nearHostDistance = 0.5f;
    bool isNearHost = false;
    bool isBossFirstNeatHost = false;
    engine::Ref<GameWorldLevelInfo> gameSceneLevelInfo;
    float hostVelocityZ = 0;
    float hostATKMul = 0;
    float hostHpUpMul = 0;
    float bossATKMul = 0;
    float generateRocketIntervalMul = 1;
    float rebirthAmount_hostATKUp = 0.4f;
    float rebirthAmount_hostHpUp = 0.6f;
    float rebirthAmount_rocketMore = 0.5f;
    float rebirthAmount_bossAtkDown = 0.3f;
    float rebirthAmount_bossHPDown = 0.5f;
    // Child "trail": parent of the phase effect.
    engine::Ref<engine::Transform> trail;

    // ---- IAttackTarget ----------------------------------------------------------
    engine::Transform* transform() const override;
    engine::GameObject* gameObject() const override;
    void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) override;
    bool CanBeAttacked(const Motorcycle* aggressor) const override;
    engine::Vector3 GetGunAttackPosition() const override;
    engine::Transform* GetIKTarget() const override;
    bool alive() const override;

    // ---- kind hooks, in this order ------------------------------------------------
    virtual void Init();
    virtual void OnAttributeChanged(const std::shared_ptr<const BossAttributeTemplate>& newAttribute,
                                    const std::shared_ptr<const BossAttributeTemplate>& oldAttribute);
    // The per-frame step; kinds extend it (calling this first).
    void Update() override;
    // A rocket the player fired: `warhead` flies to the boss and hurts it.
    virtual void BeRocketAttacked(engine::GameObject* warhead, Motorcycle* aggressor);
    virtual void Play();
    virtual void OnNearHostBegin();
    virtual void OnNearHostOver();
    virtual bool CanBeginNearHost() const;
    virtual bool HostCanUseWeapon() const;

    // ---- operations ----------------------------------------------------------------
    void SetTargetHost(MotorcycleHost* motor);
    // A hit reflected by the player's rebound capacity.
    virtual void BeReboundAttacked(int atk, Motorcycle* aggressor);
    void TakeDamage(int atk, Motorcycle* aggressor, bool isRocket);
    void AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff buff);
    void RefreshAttribute();
    float GetGenerateRocketInterval() const;
    // The damage of most of the boss's shots.
    int GetATK() const;
    // The rocket damage of the template (rounded, halves to even).
    int RocketDamage() const;
    // A volley size drawn from minComb to maxComb, both ends included (a car
    // row of 2 and 4 fires 2, 3 or 4 shots); a reversed range gives minComb.
    // Anything below 1 is no volley and reads 0.
    static int DrawVolley(int minComb, int maxComb);
    // The share of a volley already fired, 0 to 1: 1 - left / size. A volley
    // of size 0 counts as fired (no 0 / 0).
    static float VolleyShare(int left, int size);

    // What a rider's stick aims at; the boss itself when unset.
    engine::Transform* attackTargetTransform() const;

    // ---- delayed calls (game time) ----------------------------------------------
    // Calls `fn` under `name` after `seconds` of game time; a call already
    // pending under that name stays pending too.
    void CallAfter(const std::string& name, float seconds, std::function<void()> fn);
    // Calls the method registered under `name` after `seconds`.
    void CallAfter(const std::string& name, float seconds);
    void CancelCall(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;

    // ---- motion, exposed for the kinds and tests -------------------------------
    // The forward speed after one step of `dt` from `vz` at lead `zDistance`.
    static float NextForwardSpeed(float vz, float zDistance, float keepDistance, bool nearHost, float hostVz,
                                  float cruise, float dt);
    void OnRandomFollow();

protected:
    engine::Vector3 mVelocity;

    // The whole part of a product of a buffed multiplier, forgiving float noise.
    static int WholePart(float value);
    // Which of the rows of `row` is in force at `hp`.
    static int PhaseIndex(const BossTemplate& row, int hp);

private:
    bool rocketRequestPending_ = false;
    bool healRequestPending_ = false;
    std::map<std::string, std::function<void()>> calls_;

    void RegisterCalls();
    void StepMotion(float dt);
    void UpdateNearHost(float zDistance, float dt);
    void HostAttack();
    void UpdateRocketDrop();
    void UpdateHealDrop();
    void OnRocketPickupLoaded(engine::GameObject* prefab);
    void OnHealPickupLoaded(engine::GameObject* prefab);
    // On the other half of the road from where the boss is heading.
    engine::Vector3 DropPoint(float z) const;
    void ShowFirstNearHost();
    void OverFirstNearHost();
    // A drop moves the next sway check to 2 s later.
    void PostponeSway();
    void FlashRed();
    void BurstIntoPieces(Motorcycle* aggressor);
    engine::Coroutine RocketFlight(engine::Ref<engine::GameObject> warhead, engine::Ref<Motorcycle> aggressor);
};
