#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "framework/MaterialTool.h"
#include "world/IAttackTarget.h"
#include "world/MapUnit.h"

namespace engine {
struct Collision;
}  // namespace engine

// A traffic vehicle: drives ahead along the road at its own pace, brakes for
// whatever is in front of it, can be attacked like a rider, and wrecks when
// a motorcycle rams it or its hit points run out.
class MapUnitVehicle : public MapUnit, public IAttackTarget {
public:
    static void Declare(engine::ComponentDecl<MapUnitVehicle>& d);
    // Shared by every vehicle: a motorcycle rammed it (the vehicle, the collision).
    static engine::Event<MapUnitVehicle*, const engine::Collision&>& obeStriked();
    // Shared by every vehicle: a rider's attack hit it (vehicle, aggressor, combo).
    static engine::Event<MapUnitVehicle*, Motorcycle*, int>& beAttacked();

    int HP = 100;
    int HPMax = 0;
    float MaxVelocity = 2.0f;
    static constexpr float cBoxCastDistance = 8.0f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> selfTrans;
    engine::Vector3 boxCastCenterPos;
    engine::Vector3 boxCastSize;
    engine::Vector3 currentVelocity;
    engine::Vector3 initEulerAngles;
    int mask = -1;
    MaterialTool::Renderers renderers;
    MaterialTool::Colors originRendererColors;

    MapUnitType type() const override { return MapUnitType::Vehicle; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Vehicle/"; }
    void Enter() override;
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;

    engine::Transform* transform() const override { return MapUnit::transform(); }
    engine::GameObject* gameObject() const override { return MapUnit::gameObject(); }
    void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) override;
    bool CanBeAttacked(const Motorcycle* aggressor) const override;
    engine::Vector3 GetGunAttackPosition() const override;
    engine::Transform* GetIKTarget() const override { return transform(); }
    bool alive() const override;

    // One frame of driving: brakes when the look-ahead box meets anything.
    void Drive(float deltaTime);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static constexpr const char* kWreckEffect = "baozha";
    static constexpr const char* kFrontLights = "frontlights";

private:
    // The lights go out, the body turns to charred pieces that tumble on
    // under the map, and it explodes.
    void Wreck();
    // The parts of a hit that read the aggressor: its weapon's hit effect,
    // its rider's attack and the kill credit.
    static void PlayHitEffect(const Motorcycle* aggressor, engine::Transform* under, const engine::Vector3& hitPoint);
    static int AttackOf(const Motorcycle* aggressor);
    void CreditKill(Motorcycle* aggressor);
};
