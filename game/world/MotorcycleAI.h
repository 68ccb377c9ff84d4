#pragma once
#include <memory>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/LiteFSM.h"
#include "hud/AIHPBar.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleAIRules.h"
#include "world/MotorcycleHost.h"

class AITemplate;
class GameWorldMap;

// An opponent rider: a motorcycle whose throttle, speed limit and steering
// goal come from a small rule set. It keeps pace with the player inside its
// pursuit window (faster behind, slower ahead), waits once it has run too
// far ahead, steers round what its radar finds ahead and drifts back from
// the road edges, and may hit back after the player has hit it. It wears
// its place as a badge, shows an emoji when it hits or is hit, a mark when
// it is the rider to take revenge on, and an HP bar.
class MotorcycleAI : public Motorcycle {
public:
    static void Declare(engine::ComponentDecl<MotorcycleAI>& d);

    // The player's motorcycle, given by the map when the rider joins.
    engine::Ref<MotorcycleHost> host;
    const std::shared_ptr<const AITemplate>& aiTemplate() const { return mAITemplate; }

    int boxCastForwardLayerMask = 0;
    int boxCastHorizontalLayerMask = 0;
    engine::Vector3 boxCastSize{0.5f, 10, 0.8f};
    bool canBeatback = false;
    int beAttackTimes = 0;
    float maxPursuitPos = 0;
    float boxCastDistance = 0;
    float pursuitDistance = 0;
    float pursuitWidth = 0;
    float speedScale = 1;
    float idlingScale = 1;
    float sprintScale = 1;
    float waitingDistance = 0;

    engine::Ref<engine::MeshRenderer> rankMeshRender;
    std::shared_ptr<engine::Material> rankMaterial;
    engine::Ref<engine::Transform> emojiTransform;
    std::shared_ptr<engine::Material> emojiMaterial;
    engine::Ref<engine::Transform> revengeObject;
    engine::Ref<engine::SkinnedMeshRenderer> bodyMeshRenderer;

    Oruk::LiteFSM aiControllerFSM;
    bool isTurnLeft = false;
    engine::RaycastHit tempHitInfo;
    engine::Vector3 BoxCast_pos;
    engine::Ref<AIHPBar> hpBar;

    float updateRunningTimer = 0;
    float updateRunningTime = 0;
    float updateTurningTimer = 0;
    float updateTurningTime = 0;
    float updateAligningTimer = 0;
    float updateAligningTime = 0;

    static constexpr const char* kRunning = "running";
    static constexpr const char* kTurning = "turning";
    static constexpr const char* kAligning = "aligning";

    // A rider of `ai`: a random motorcycle of its list at its level, then its
    // weapon, hat and temper. Null (logged) for a row without motorcycles.
    static MotorcycleAI* Create(GameWorldMap* gameWorldMap, std::shared_ptr<const AITemplate> ai);
    void InitAI(std::shared_ptr<const AITemplate> ai);

    void Init(GameWorldMap* map) override;
    void LateUpdate() override;
    void Play() override;
    void Stop() override;
    void ShowEmoji(bool happy) override;
    void MarkRevenged() override;
    void UnmarkRevenged() override;
    void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) override;
    void RankChanged() override;

    void ShowHpBar(float rawPercentage, float newPercentage);

    // The radar: distance to the first thing ahead, left and right (99999: none).
    float forwardHitDistance();
    float leftHitDistance();
    float rightHitDistance();
    bool BoxCast(const engine::Vector3& direction, engine::RaycastHit& hitInfo, int layerMask);

    // The player's z beyond which the pursuit window no longer applies: the
    // finish distance times the pursuit range, read when it is needed (the
    // finish is not known yet while the riders are made).
    float PursuitLimit() const;
    MotorcycleAIRules::Pursuit pursuit() const { return {pursuitDistance, pursuitWidth, speedScale, idlingScale, sprintScale}; }

    // The pursuit rule of one frame (public for the race's tests).
    void PursuitUpdate();

private:
    // The map's player motorcycle, when it has one and this rider has none
    // yet (riders made before the player get it once it joins).
    void FindHost();
    void OnRunningUpdate(Oruk::LiteFSMState& state);
    void OnTurningUpdate(Oruk::LiteFSMState& state);
    void OnAligningUpdate(Oruk::LiteFSMState& state);
    // Adds the frame to `timer`; true (timer reset) when `throttle` has passed.
    bool Throttle(float& timer, float throttle) const;
    MotorcycleAIRules::Steer SteerInput(const Oruk::LiteFSMState& state);
    void Apply(const MotorcycleAIRules::Decision& d);
    void CreateRankBadge();
    void LoadHpBar();
    void HideRankBadge();

    std::shared_ptr<const AITemplate> mAITemplate;
};
