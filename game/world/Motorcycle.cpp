/*
 * Sets up a racer's vehicle and runs its frame and physics hooks. Create supplies the template and
 * attribute row before it calls Init, because the wheel, trail, animator and sprint-effect setup
 * depend on the template. Init looks up child objects by name and keeps them in references that
 * may be null, so the code here tests them before use. Play then requests the running state.
 * LateUpdate steps the state machine and the attitude work, while FixedUpdate levels the body and
 * adds extra pull in the air.
 */
#include "world/Motorcycle.h"

#include <algorithm>
#include <string>

#include "base/GameLayers.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Engine.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/Driver.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleAI.h"

engine::Event<engine::Vector3, engine::Vector3, int, std::string> Motorcycle::onStepGround;

void Motorcycle::Declare(engine::ComponentDecl<Motorcycle>& d) {
    d.Name("Motorcycle").Base<engine::MonoBehaviour>();
    d.Field("mcf_max_yaw_angle", &Motorcycle::mcf_max_yaw_angle)
        .Field("mcf_yaw_sensitivity", &Motorcycle::mcf_yaw_sensitivity)
        .Field("mcf_max_motorTorque", &Motorcycle::mcf_max_motorTorque)
        .Field("mcf_idle_drive_rpm", &Motorcycle::mcf_idle_drive_rpm)
        .Field("mcf_max_rpm", &Motorcycle::mcf_max_rpm)
        .Field("mcf_accelerate_sprintForce", &Motorcycle::mcf_accelerate_sprintForce)
        .Field("mcf_accelerate_sprintForce_accMultiplier", &Motorcycle::mcf_accelerate_sprintForce_accMultiplier)
        .Field("mcf_accelerate_max_motorTorque", &Motorcycle::mcf_accelerate_max_motorTorque)
        .Field("mcf_accelerate_max_rpm", &Motorcycle::mcf_accelerate_max_rpm)
        .Field("mcf_accelerate_duration", &Motorcycle::mcf_accelerate_duration)
        .Field("mcf_jump_sprintForce", &Motorcycle::mcf_jump_sprintForce)
        .Field("mcf_max_brakeTorque", &Motorcycle::mcf_max_brakeTorque)
        .Field("mcf_horizontal_sensitivity", &Motorcycle::mcf_horizontal_sensitivity)
        .Field("mcf_bullet_time_velocity", &Motorcycle::mcf_bullet_time_velocity);
}

Motorcycle::Motorcycle() = default;
Motorcycle::~Motorcycle() = default;

Driver* Motorcycle::driver() const { return mDriver.get(); }
GameWorldMap* Motorcycle::gameWorldMap() const { return mGameWorldMap.get(); }
void Motorcycle::set_gameWorldMap(GameWorldMap* value) { mGameWorldMap = value; }

// Lives here because the header only forward-declares GameWorldMap, yet the Create template there
// needs the map's transform as a parent.
engine::Transform* Motorcycle::MapTransform(GameWorldMap* map) { return map ? map->transform() : nullptr; }

// The qualified call matters: a plain transform() would call this override again without end. The
// same holds for gameObject below.
engine::Transform* Motorcycle::transform() const { return engine::MonoBehaviour::transform(); }
engine::GameObject* Motorcycle::gameObject() const { return engine::MonoBehaviour::gameObject(); }

// Returns a borrowed pointer, null while no configuration is loaded; the callers below fall back
// to fixed values then.
const ConstantTemplate* Motorcycle::Constants() {
    auto config = GameManager::config();
    return config && config->constant ? config->constant.get() : nullptr;
}

// The fallback of 0 means that, without constants, CapacityUnlocked accepts an attribute row of
// level 0 or higher.
int Motorcycle::UnlockLevel() {
    const ConstantTemplate* c = Constants();
    return c ? c->Equipment_unLock_FeaturesLevel : 0;
}

float Motorcycle::BulletTimeDuration() {
    const ConstantTemplate* c = Constants();
    return c ? c->BulletTime_duration : 1.0f;
}

void Motorcycle::SetAttribute(int level) {
    if (!mTemplate || mTemplate->attributeList.empty()) {
        engine::Debug::LogError("Motorcycle::SetAttribute: the vehicle has no attribute rows");
        return;
    }
    // The empty list was ruled out above, since clamp needs its upper bound to be no lower than 0.
    // With five rows, level 0 picks index 0, level 3 index 2 and level 9 index 4.
    const int last = static_cast<int>(mTemplate->attributeList.size()) - 1;
    SetAttribute(mTemplate->attributeList[static_cast<size_t>(std::clamp(level - 1, 0, last))]);
}

void Motorcycle::SetAttribute(std::shared_ptr<const MotorcycleAttributeTemplate> row) {
    if (!row) {
        engine::Debug::LogError("Motorcycle::SetAttribute: no attribute row");
        return;
    }
    mcf_max_yaw_angle = row->mcf_max_yaw_angle;
    mcf_yaw_sensitivity = row->mcf_yaw_sensitivity;
    mcf_max_motorTorque = row->mcf_max_motorTorque;
    mcf_idle_drive_rpm = row->mcf_idle_drive_rpm;
    mcf_max_rpm = row->mcf_max_rpm;
    mcf_accelerate_sprintForce = row->mcf_accelerate_sprintForce;
    mcf_accelerate_max_motorTorque = row->mcf_accelerate_max_motorTorque;
    mcf_accelerate_max_rpm = row->mcf_accelerate_max_rpm;
    mcf_accelerate_duration = row->mcf_accelerate_duration;
    mcf_jump_sprintForce = row->mcf_jump_sprintForce;
    mcf_max_brakeTorque = row->mcf_max_brakeTorque;
    mcf_horizontal_sensitivity = row->mcf_horizontal_sensitivity;
    mcf_bullet_time_velocity = row->mcf_bullet_time_velocity;
    // Applying a row refills HP to that row's maximum, even in the middle of a run. initialHP is
    // not touched here, so HPProgress keeps its old denominator until Play.
    HP = row->maxHP;
    mAttribute = std::move(row);
}

bool Motorcycle::CapacityUnlocked() const { return mAttribute && mAttribute->motorlevel >= UnlockLevel(); }

VehicleType Motorcycle::vehicleType() const { return mTemplate ? mTemplate->type : VehicleType::motor; }

MotorCapacity Motorcycle::capacity() const { return mTemplate ? mTemplate->capacity : MotorCapacity::none; }

// AI riders join group 1 only after the base initialisation; their class
// tells them apart before that.
bool Motorcycle::isAI() const { return groupID != 0 || dynamic_cast<const MotorcycleAI*>(this) != nullptr; }

// The state machine goes first, so the attitude and crown updates see the state this frame ended
// up in. isPlaying is not consulted here.
void Motorcycle::LateUpdate() {
    deltaTime = engine::Time::deltaTime();
    liteFSM.Update(deltaTime);
    AligningUpdate(deltaTime);
    CrownUpdate();
}

// Rewrites the rotation each physics step with yaw and roll at zero, so the root never keeps a
// turn or a lean. Pitch is carried over, and eased towards level while the body's rotation is
// frozen.
void Motorcycle::FixedUpdate() {
    engine::Transform* t = selfTrans.get();
    engine::Rigidbody* body = rb.get();
    if (!t || !body) return;
    float pitch = t->eulerAngles().x;
    if (body->freezeRotation()) {
        // Wrapping first makes the pitch return the short way: 350 becomes -10 and, with a step of
        // 0.02, moves to -9.8 instead of shrinking down through 180. The clamp stops a long step
        // from overshooting level.
        pitch = WrapAngle(pitch);
        pitch -= pitch * std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    }
    t->SetEulerAngles({pitch, 0, 0});
    // The pull applies only while driving with no ground contact. A velocity change ignores mass,
    // so multiplying by the step gives a steady acceleration: -15.696 at a step of 0.02 adds about
    // -0.31 per step.
    if (isDrive && !isStepGround)
        body->AddForce(extraDownForceInAir * engine::Time::fixedDeltaTime(), engine::ForceMode::VelocityChange);
}

// fmod keeps the sign and leaves a value between -360 and 360, so a single correction is enough:
// 350 gives -10, -190 gives 170, and -180 gives 180.
float Motorcycle::WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// Undoes the AddPlayer call in Init, unless there was no map or it is already gone.
void Motorcycle::OnDestroy() {
    if (GameWorldMap* map = mGameWorldMap.get()) map->RemovePlayer(this);
}

// Needs Init to have run, since InitStates registers the "running" state requested here.
void Motorcycle::Play() {
    gameWorldLevelInfo = engine::FindObjectOfType<GameWorldLevelInfo>();
    InterruptRiderAttack();
    liteFSM.SetNextState("running");
    isPlaying = true;
    // Whatever HP stands at now counts as full for HPProgress: starting with 120, a drop to 30
    // reads as 0.25.
    initialHP = HP;
    if (engine::Rigidbody* body = rb.get()) body->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

// Leaves the state machine in its current state; only the flag and the rider's attack are reset.
void Motorcycle::Stop() {
    isPlaying = false;
    InterruptRiderAttack();
}

// Empty defaults for the virtual hooks, so a derived rider overrides just those it reacts to.
void Motorcycle::ShowEmoji(bool) {}
void Motorcycle::MarkRevenged() {}
void Motorcycle::UnmarkRevenged() {}
void Motorcycle::RankChanged() {}

namespace {
// Prefers a particle system on the object itself over one further down, and accepts null so that a
// failed lookup can be passed straight in.
engine::ParticleSystem* ParticleOf(engine::Transform* t) {
    if (!t) return nullptr;
    engine::ParticleSystem* ps = t->gameObject()->GetComponent<engine::ParticleSystem>();
    return ps ? ps : t->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

engine::Transform* FindTransform(engine::GameObject* root, std::string_view name) {
    engine::GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name);
    return go ? go->transform() : nullptr;
}
}  // namespace

// The template must already be set, because the steps below read the vehicle type, capacity and
// effect names from it.
void Motorcycle::Init(GameWorldMap* map) {
    set_gameWorldMap(map);
    set_isFever(false);
    if (map) map->AddPlayer(this);

    GameLayers::Install();  // the player's motorcycle can be made before the first map names the layers
    // These lookups go by layer name, so they have to follow Install. The wheel mask leaves out
    // "Boundary", which keeps walls from counting as ground.
    boundaryLayerMask = OrukUtils::NameToLayer({"Road", "Boundary", "AccelerationRibbon"});
    wheelContactLayerMask = OrukUtils::NameToLayer({"Road", "AccelerationRibbon"});
    motorcycleLayerMask = OrukUtils::NameToLayer({"Motor"});
    attackLayerMask = OrukUtils::NameToLayer({"Motor", "Vehicle"});

    engine::GameObject* go = gameObject();
    selfTrans = transform();
    rb = go->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rb.get()) {
        body->SetCenterOfMass(engine::Vector3::zero());
        // Physics may no longer turn the body, and FixedUpdate reads this same flag to decide
        // whether to level the pitch.
        body->SetFreezeRotation(true);
    } else {
        engine::Debug::LogError("Motorcycle::Init: \"" + go->name + "\" has no rigid body");
    }

    InitWheels();
    InitColliders();
    chassis = FindTransform(go, "chassis");
    CreateDriver();
    // Must follow CreateDriver: on a plane, the rider's animator has to be known before it can be
    // passed over.
    InitAnimalBody();

    if (engine::Transform* c = chassis.get()) {
        engine::GameObject* body = OrukUtils::FindGameObjectByName(c->gameObject(), "body");
        colliderBody = body;
        if (body) body->SetLayer(11);
    }
    go->SetLayer(11);
    InitAccelerateEffects();
    InitStates();
}

// Sorts out which wheels the vehicle has and sizes the per-wheel lists. realwheelNumber counts
// rear wheels, two on a kart and one otherwise, and the same index addresses rearwheels,
// tireTraces, contactPoints and trailEffects.
void Motorcycle::InitWheels() {
    engine::GameObject* go = gameObject();
    frontwheel = FindTransform(go, "frontwheel");
    rearwheel = FindTransform(go, "rearwheel");
    if (vehicleType() == VehicleType::kart) {
        frontwheel_R = FindTransform(go, "frontwheel_R");
        rearwheel_R = FindTransform(go, "rearwheel_R");
        // Karts get their wheels directly under the root with the world pose kept. The local
        // positions and parents recorded below are therefore relative to the root, and must be
        // read after this.
        for (engine::Transform* w : {frontwheel.get(), rearwheel.get(), frontwheel_R.get(), rearwheel_R.get()})
            if (w) w->SetParent(transform(), true);
        realwheelNumber = 2;
        rearwheels = {rearwheel, rearwheel_R};
        if (rearwheel) initRealwheelLPos = rearwheel->localPosition();
        if (rearwheel_R) initRealwheelRPos = rearwheel_R->localPosition();
    } else {
        realwheelNumber = 1;
        rearwheels = {rearwheel};
    }
    tireTraces.assign(static_cast<size_t>(realwheelNumber), nullptr);
    contactPoints.assign(static_cast<size_t>(realwheelNumber), engine::Vector3::zero());
    frontwheelParent = frontwheel ? frontwheel->parent() : nullptr;
    rearwheelParent = rearwheel ? rearwheel->parent() : nullptr;

    if (mTemplate && !mTemplate->trailEffect.empty() && vehicleType() != VehicleType::horse) {
        for (int i = 0; i < realwheelNumber; ++i) {
            engine::GameObject* trail = OrukUtils::Instantiate(mTemplate->trailEffect);
            // A missing effect still takes a slot, so the indices keep matching the rear wheels.
            trailEffects.emplace_back(trail ? ParticleOf(trail->transform()) : nullptr);
        }
    }
}

// Both wheel colliders are required. If one is missing, the error is logged and neither is
// changed, and rearWheelRpmFactor keeps its default of 1.
void Motorcycle::InitColliders() {
    engine::GameObject* go = gameObject();
    rearwheelCollider = OrukUtils::FindComponent<engine::WheelCollider>(go, "rearwheelCollider");
    frontwheelCollider = OrukUtils::FindComponent<engine::WheelCollider>(go, "frontwheelCollider");
    if (!rearwheelCollider || !frontwheelCollider) {
        engine::Debug::LogError("Motorcycle::Init: \"" + go->name + "\" lacks a wheel collider");
        return;
    }
    // A radius of 0.39 gives 1.5, so 300 wheel rpm is compared with the limits as 450.
    rearWheelRpmFactor = rearwheelCollider->radius / 0.26f;
    for (engine::WheelCollider* w : {rearwheelCollider.get(), frontwheelCollider.get()}) {
        w->gameObject()->SetLayer(9);
        // Directly under the root, the colliders no longer follow movements of the part they were
        // attached to.
        w->transform()->SetParent(transform(), true);
    }
}

// Horses and planes alone get a body animator here; for other types mainAnimator is left as it was
// and the parameter ids stay at -1.
void Motorcycle::InitAnimalBody() {
    engine::GameObject* go = gameObject();
    if (vehicleType() == VehicleType::horse) {
        mainAnimator = go->GetComponent<engine::Animator>();
        aniTurnValueID = engine::Animator::StringToHash("TurnValue");
        aniRunningID = engine::Animator::StringToHash("Running");
        aniJumpingID = engine::Animator::StringToHash("Jumping");
        aniSpeedID = engine::Animator::StringToHash("Speed");
        const char* feet[4] = {"frontFeet_L", "frontFeet_R", "rearFeet_L", "rearFeet_R"};
        // The order of the names fixes the index of each foot, which lastHorseFeetHitTimes shares.
        for (size_t i = 0; i < 4; ++i) horseFeets[i] = FindTransform(go, feet[i]);
        lastHorseFeetHitTimes.fill(0);
    } else if (vehicleType() == VehicleType::plane) {
        // The plane body's animator: the seated rider's is not it.
        const engine::Animator* riderAnimator = driver() ? driver()->mainAnimator() : nullptr;
        // Takes the first animator that is not the rider's. Without a driver the comparison is
        // against null, so the first one found wins.
        for (engine::Animator* a : go->GetComponentsInChildren<engine::Animator>(true))
            if (a != riderAnimator) {
                mainAnimator = a;
                break;
            }
        aniJumpingID = engine::Animator::StringToHash("Jumping");
    }
}

// Puts one sprint effect on each child of the "accelerate" node. Vehicles with the acc capacity
// get a second set, named with the suffix "_acc", in a list of its own.
void Motorcycle::InitAccelerateEffects() {
    engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "accelerate");
    accelerateNode = node;
    if (!node || !mTemplate) return;
    auto fill = [node](const std::string& effect, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
        for (engine::Transform* child : node->transform()->children()) {
            engine::ParticleSystem* ps = ParticleOf(GameManager::PlayITOEffect(effect, child, 0));
            // Stopped at once, so the effect exists but does not play after Init.
            if (ps) ps->Stop();
            out.emplace_back(ps);
        }
    };
    fill(mTemplate->accelerateEffect, accelerateEffects);
    if (capacity() == MotorCapacity::acc) fill(mTemplate->accelerateEffect + "_acc", accelerateEffects_acc);
}

// The names are the keys for SetNextState, so renaming one means changing its callers too.
// "running" has no enter handler, so nothing is reset on entering it. Capturing this is sound
// because liteFSM is a member and does not outlive the motorcycle.
void Motorcycle::InitStates() {
    using S = Oruk::LiteFSMState;
    liteFSM.Add("running", nullptr, [this](S& s) { OnRunningUpdate(s); }, nullptr);
    liteFSM.Add("jumping", [this](S& s) { OnJumpingEnter(s); }, [this](S& s) { OnJumpingUpdate(s); }, nullptr);
    liteFSM.Add("hangTime", [this](S& s) { OnHangTimeEnter(s); }, [this](S& s) { OnHangTimeUpdate(s); }, nullptr);
    liteFSM.Add("outControl", [this](S& s) { OnOutControlEnter(s); }, [this](S& s) { OnOutControlUpdate(s); },
                nullptr);
}
