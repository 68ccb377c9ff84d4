#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/LiteFSM.h"
#include "world/IAttackTarget.h"

namespace engine {
class Animator;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

class Boss;
class ConstantTemplate;
class Driver;
class GameWorldLevelInfo;
class GameWorldMap;
class MapUnit;
class MapUnitJumpPlatform;
class MotorcycleAttributeTemplate;
class MotorcycleTemplate;

// The ridden vehicle of every racer (motorcycle, horse, kart, plane or
// slide): the player's and the AI riders' derive from it. It drives itself
// from isDrive, isIdlingDrive and targetX through four named states
// ("running", "jumping", "hangTime", "outControl"), fights automatically,
// leans into turns and leaves tire marks. Motion lives in
// MotorcycleMotion.cpp, combat in MotorcycleCombat.cpp, attitude and ground
// effects in MotorcycleAttitude.cpp.
class Motorcycle : public engine::MonoBehaviour, public IAttackTarget {
public:
    static void Declare(engine::ComponentDecl<Motorcycle>& d);
    Motorcycle();
    ~Motorcycle() override;

    // Tuning; SetAttribute overwrites all but the acc multiplier.
    float mcf_max_yaw_angle = 30;
    float mcf_yaw_sensitivity = 8;
    float mcf_max_motorTorque = 2000;
    float mcf_idle_drive_rpm = 100;
    float mcf_max_rpm = 500;
    float mcf_accelerate_sprintForce = 8;
    float mcf_accelerate_sprintForce_accMultiplier = 1.5f;
    float mcf_accelerate_max_motorTorque = 4000;
    float mcf_accelerate_max_rpm = 1000;
    float mcf_accelerate_duration = 3;
    float mcf_jump_sprintForce = 8;
    float mcf_max_brakeTorque = 2500;
    float mcf_horizontal_sensitivity = 0.15f;
    float mcf_bullet_time_velocity = 36;

    // The steering goal (world x) and the throttle.
    float targetX = 0;
    bool isDrive = false;
    bool isIdlingDrive = false;

    // Ground effects; switched on for the player's motorcycle only.
    bool isEnableTireTrace = false;
    bool isEnableEffectZone = false;
    std::string defaultTireEffectName;

    Driver* driver() const;
    void set_driver(Driver* value);
    const std::shared_ptr<const MotorcycleTemplate>& template_() const { return mTemplate; }
    void set_template(std::shared_ptr<const MotorcycleTemplate> value) { mTemplate = std::move(value); }
    const std::shared_ptr<const MotorcycleAttributeTemplate>& attribute() const { return mAttribute; }
    void set_attribute(std::shared_ptr<const MotorcycleAttributeTemplate> value) { mAttribute = std::move(value); }
    GameWorldMap* gameWorldMap() const;
    void set_gameWorldMap(GameWorldMap* value);

    engine::Event<MapUnitJumpPlatform*> onHangTimeEnter;
    engine::Event<> onHangTimeExit;
    engine::Event<Motorcycle*, Motorcycle*, int> onBeAttacked;
    engine::Event<> onTriggerAttack;
    engine::Event<> onHitWalker;  // for the game scene; nothing here raises it
    engine::Event<bool> onAccelerate;
    engine::Event<> onStartJump;

    bool isFever() const { return mIsFever; }
    void set_isFever(bool value) { mIsFever = value; }

    int groupID = 0;  // 0 the player, 1 AI riders; a group never hits itself
    int rank = 99;    // race position, 0 the leader
    int HP = 0;
    int hpBeforeHit = -1;  // HP just before the last hit landed (-1 before any)

    // Ground-stamp requests of every motorcycle: from, to, size, brush.
    static engine::Event<engine::Vector3, engine::Vector3, int, std::string> onStepGround;

    engine::Ref<engine::Transform> selfTrans;
    bool isPlaying = false;
    bool canAttack = true;

    Oruk::LiteFSM liteFSM;
    engine::Ref<engine::Rigidbody> rb;

    engine::Ref<engine::GameObject> colliderBody;
    engine::Ref<engine::Transform> chassis;
    engine::Ref<engine::GameObject> accelerateNode;
    engine::Ref<GameWorldLevelInfo> gameWorldLevelInfo;

    engine::Ref<engine::Transform> rearwheel;
    engine::Ref<engine::Transform> rearwheel_R;
    engine::Ref<engine::Transform> frontwheel;
    engine::Ref<engine::Transform> frontwheel_R;
    engine::Ref<engine::Transform> rearwheelParent;
    engine::Ref<engine::Transform> frontwheelParent;

    // Rear wheel radius / 0.26: rpm limits mean the same speed on any wheel.
    float rearWheelRpmFactor = 1;

    engine::Ref<engine::WheelCollider> rearwheelCollider;
    engine::Ref<engine::WheelCollider> frontwheelCollider;

    float minHorizontalOffsetFactor = 0;

    engine::Ref<engine::GameObject> feverEffectObject;
    float feverTimeRemaining = 0;

    float accelerateTimeRemaining = 0;
    float accelerateTimeRemaining_acc = 0;
    bool isAccelerating = false;
    bool isAccelerating_acc = false;
    float lastAccelerateTime = -1000;

    std::vector<engine::Ref<engine::ParticleSystem>> accelerateEffects;
    std::vector<engine::Ref<engine::ParticleSystem>> accelerateEffects_acc;

    bool needEnterHangTime = false;
    engine::Ref<MapUnitJumpPlatform> lastHitJumpingPlatform;

    int lastRank = -1;
    float attackBufferTime = 0;
    int initialHP = 1;
    engine::Ref<engine::Transform> brokenEffect;
    engine::Ref<engine::GameObject> shieldEffect;

    std::map<std::string, engine::Ref<engine::ParticleSystem>> tireEffects;
    std::string lastPlayingTireEffectName;
    std::vector<engine::Ref<engine::ParticleSystem>> trailEffects;
    std::vector<engine::Ref<engine::LineRenderer>> tireTraces;
    std::vector<engine::Vector3> contactPoints;

    std::vector<engine::Ref<engine::Transform>> rearwheels;
    int realwheelNumber = 1;
    engine::Vector3 initRealwheelLPos;
    engine::Vector3 initRealwheelRPos;

    bool isStepGround = false;

    engine::Ref<engine::Animator> mainAnimator;
    int aniTurnValueID = -1;
    int aniRunningID = -1;
    int aniJumpingID = -1;
    int aniSpeedID = -1;
    float lastYawAngle = 0;
    std::array<engine::Ref<engine::Transform>, 4> horseFeets;
    std::array<float, 4> lastHorseFeetHitTimes{};

    int boundaryLayerMask = 0;
    int wheelContactLayerMask = 0;
    int motorcycleLayerMask = 0;  // read by nothing
    int attackLayerMask = 0;

    float deltaTime = 0;

    engine::Vector3 extraDownForceInAir{0, -9.81f * 1.6f, 0};

    engine::WheelHit frontwheelHitInfo;
    engine::WheelHit rearwheelHitInfo;
    engine::WheelHit jumpWheelHit;
    bool isFrontwheelGrounded = false;
    bool isStepOnJumpingPlatform = false;

    // Scratch of the per-frame work; nothing carries from one call to the next.
    engine::Vector3 OnRunningUpdate_forward;
    engine::Vector3 OnRunningUpdate_rearPos;
    engine::Quaternion OnRunningUpdate_rearQua;
    float OnRunningUpdate_radius = 0;
    engine::Vector3 OnRunningUpdate_N;
    engine::Vector3 OnRunningUpdate_O;
    float OnRunningUpdate_t = 0;
    engine::Vector3 OnRunningUpdate_movement;
    float OnRunningUpdate_h = 0;
    float OnRunningUpdate_dot = 0;
    engine::Vector3 OnRunningUpdate_velocity;
    bool OnRunningUpdate_isRearwheelGrounded = false;
    float OnRunningUpdate_horizontalOffsetFactor = 0;
    float OnRunningUpdate_drag = 0;
    int OnRunningUpdate_layer = 0;
    engine::Ref<MapUnit> OnRunningUpdate_mesz;
    float OnRunningUpdate_rpm = 0;
    bool OnRunningUpdate_needDecelerate = false;
    bool OnRunningUpdate_isGroundFriction = false;
    engine::Vector3 OnRunningUpdate_lastPoint;
    engine::Vector3 OnRunningUpdate_target;
    engine::Vector3 OnJumpingUpdatev3;
    engine::Vector3 OnHangTimeUpdatev3;
    float Aligning_z = 0;
    float Aligning_aniTurnValue = 0;
    engine::Vector3 CalcBoundaryPoint_origin;
    engine::RaycastHit CalcBoundaryPoint_hitInfo;
    float CalcBoundaryPoint_cos = 0;
    float CalcBoundaryPoint_offset = 0;
    engine::RaycastHit CalcRearWheelContactPoint_hitInfo;
    engine::Vector3 CalcRearWheelContactPoint_dir;

    // IAttackTarget.
    engine::Transform* transform() const override;
    engine::GameObject* gameObject() const override;
    engine::Vector3 GetGunAttackPosition() const override;
    engine::Transform* GetIKTarget() const override;
    bool alive() const override;

    // Instantiates `tpl.prefabPath` under the map, adds T, applies the level
    // and runs Init. Null (logged) when the prefab is missing.
    template <class T>
    static T* Create(std::shared_ptr<const MotorcycleTemplate> tpl, int motorLevel, GameWorldMap* map);

    virtual void Init(GameWorldMap* map);
    // The map's transform (null without a map); the parent Create uses.
    static engine::Transform* MapTransform(GameWorldMap* map);
    void LateUpdate() override;
    void OnDestroy() override;
    virtual void Play();
    virtual void Stop();
    virtual void ShowEmoji(bool happy);
    virtual void MarkRevenged();
    virtual void UnmarkRevenged();
    void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) override;
    bool CanBeAttacked(const Motorcycle* aggressor) const override;
    virtual void RankChanged();

    void FixedUpdate() override;

    // Level is 1-based and clamped to the rows.
    void SetAttribute(int level);
    void SetAttribute(std::shared_ptr<const MotorcycleAttributeTemplate> row);

    // Sprints: the plain one (impulse at most every 0.3 s) and the acc
    // capacity's stronger one.
    void StartRush(float duration);
    void StartRush_2(float duration);
    void StopRush();
    void StopRush_acc();

    // Steering toward targetX in [-1, 1], clamping targetX between the walls.
    float ClampTargetX();
    float CalcBoundaryPoint(const engine::Vector3& dir);

    Oruk::LiteFSM& mainFSM() { return liteFSM; }
    engine::Rigidbody* mainRigidbody() const { return rb.get(); }
    float HPProgress() const { return static_cast<float>(HP) / static_cast<float>(initialHP); }
    bool hasShield() const { return shieldEffect.IsValid(); }

    // Combat.
    IAttackTarget* CheckAttackTarget();
    IAttackTarget* Linecast(const engine::Vector3& origin, const engine::Vector3& destination,
                            engine::RaycastHit& hitInfo);
    void Attack(IAttackTarget* target);
    // A hit by a boss or a boss projectile; `boss` may be null.
    void BeAttacked(int ATK, Boss* boss);
    void KilledAttackTarget();
    void StartCapacity();
    void StartFrenzy(float duration);
    void StartFrenzy();
    void StopFrenzy();
    void AppendShield();
    void ExpendShield();
    void Heal_Percentage(float percentage);
    void AddHPMax(int value);
    void SuckBlood(int value);
    void Death(float offsetX);
    void PlayBrokenEffect();
    float LuckCoinMul() const;

    // Whether the motorcycle's capacity (at its level) is unlocked.
    bool CapacityUnlocked() const;
    VehicleType vehicleType() const;
    MotorCapacity capacity() const;
    bool isAI() const;

    // The throttle and brake of one running update.
    struct ThrottleInput {
        bool drive = false;
        bool idling = false;     // isIdlingDrive
        bool attacking = false;  // the rider swings or fires
        bool bossLevel = false;
        bool sprinting = false;  // either sprint
        bool grounded = false;   // the rear wheel
        float rpm = 0;           // rear wheel rpm x rearWheelRpmFactor
    };
    struct ThrottleOutput {
        float motorTorque = 0;  // rear
        float brakeTorque = 0;  // front
        bool stopRushes = false;
    };
    ThrottleOutput ThrottleRule(const ThrottleInput& in) const;

    // Where a take-off moves the motorcycle: its rear wheel centre `rear`
    // (radius `radius`) ends `radius` above the platform plane through the
    // front contact `contact` with normal `normal`, and never below the road
    // at y = 0 (pushed along `forward` instead).
    static engine::Vector3 TakeOffMovement(const engine::Vector3& normal, const engine::Vector3& contact,
                                           const engine::Vector3& rear, float radius,
                                           const engine::Vector3& forward);
    // The boundary x of a wall hit at `hitX` with `normal`, seen along `dir`.
    static float BoundaryFromHit(const engine::Vector3& dir, float hitX, const engine::Vector3& normal);

    static float WrapAngle(float degrees);  // to (-180, 180]

    // One hit taken, decided in order: dodge, rebound, life steal, revenge
    // store, invincibility, shield, damage. Rolls are uniform in [0, 1).
    struct HitInput {
        bool alive = true;
        int hp = 0;
        int damage = 0;
        bool luckyUnlocked = false;
        float luckyMiss = 0;
        float missRoll = 1;
        bool reboundUnlocked = false;
        float reboundProbability = 0;
        float reboundEffect = 0;
        float reboundRoll = 1;
        bool aggressorAbsorbs = false;
        int absorbValue = 0;
        bool revengeWeapon = false;
        bool fever = false;
        bool shield = false;
    };
    struct HitOutcome {
        enum Kind { Ignored, Missed, Invincible, Shielded, Hurt, Killed };
        Kind kind = Ignored;
        int rebound = 0;       // reflected to the aggressor
        int absorb = 0;        // healed on the aggressor
        int storeRevenge = 0;  // added to the rider's revenge store
        int hpAfter = 0;
    };
    static HitOutcome ResolveHit(const HitInput& in);

protected:
    // States.
    void OnRunningUpdate(Oruk::LiteFSMState& state);
    void OnJumpingEnter(Oruk::LiteFSMState& state);
    void OnJumpingUpdate(Oruk::LiteFSMState& state);
    void OnHangTimeEnter(Oruk::LiteFSMState& state);
    void OnHangTimeUpdate(Oruk::LiteFSMState& state);
    void OnOutControlEnter(Oruk::LiteFSMState& state);
    void OnOutControlUpdate(Oruk::LiteFSMState& state);
    void TakeOff(MapUnitJumpPlatform* platform);
    void ThrottleAndBrake();
    void AttackCheck();
    // The rider's hit callback of an attack started on `target`.
    void OnAttackHit(const engine::Ref<IAttackTarget>& target, bool right, int combo);

    // Attitude and ground effects.
    void AligningUpdate(float dt);
    void SetAniSpeed(bool accelerating);
    void SetAniSpeed(float speed);
    void SetAniTurn(float turnValue);
    void SetAniRunning(bool running);
    void SetAniJump(bool isJumping);
    void SurfaceEffects();
    void GroundContact(bool grounded);
    void PlayTireEffect(const std::string& effectName, const std::string& soundKey);
    void StopTireEffect();
    engine::Vector3 CalcRearWheelContactPoint(engine::Transform* wheel);
    void PlayTireTrace(bool isGroundFriction, const engine::Vector3& contactPoint, int tireTraceIndex);
    void PlayTrailEffect(bool isGroundFriction, const engine::Vector3& contactPoint, int trailEffectIndex);
    void CrownUpdate();

    // The common end of both kinds of hit, a death included.
    void ApplyHit(const HitOutcome& out, Motorcycle* aggressor, const engine::Vector3* hitPoint, int combo);
    void InitWheels();
    void InitColliders();
    void InitAnimalBody();
    void InitAccelerateEffects();
    void InitStates();
    // Seats the rider: "SkinMesh" on the player's motorcycle, one of
    // "SkinMesh01".."SkinMesh08" on the others.
    void CreateDriver();
    void SetRiderSpeed(float value);
    static bool BossLevel();
    static bool PlatformHasRocket(const MapUnitJumpPlatform* platform);
    void InterruptRiderAttack();
    bool RiderAttacking() const;
    static const ConstantTemplate* Constants();
    static int UnlockLevel();
    static float BulletTimeDuration();

private:
    engine::Ref<Driver> mDriver;
    std::shared_ptr<const MotorcycleTemplate> mTemplate;
    std::shared_ptr<const MotorcycleAttributeTemplate> mAttribute;
    engine::Ref<GameWorldMap> mGameWorldMap;
    bool mIsFever = false;
};

#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/OrukUtils.h"

template <class T>
T* Motorcycle::Create(std::shared_ptr<const MotorcycleTemplate> tpl, int motorLevel, GameWorldMap* map) {
    if (!tpl) {
        engine::Debug::LogError("Motorcycle::Create: no vehicle row");
        return nullptr;
    }
    engine::GameObject* go = OrukUtils::Instantiate(tpl->prefabPath, MapTransform(map));
    if (!go) return nullptr;
    T* moto = go->AddComponent<T>();
    moto->set_template(std::move(tpl));
    moto->SetAttribute(motorLevel);
    moto->Init(map);
    return moto;
}
