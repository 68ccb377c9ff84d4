#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/Motorcycle.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

class GameWorldMap;
class MotorcycleTemplate;

// (The includes above complete the types the motorcycle holds by handle.)

// The player's motorcycle: surface effects on, the player's steering
// sensitivity, and contacts of its own: AI riders bumped aside, obstacles
// and air blocks hit, rockets and heal packs picked up.
class MotorcycleHost : public Motorcycle {
public:
    // What a bump into an AI rider does, from the contact's relative velocity.
    struct Bump {
        engine::Vector3 push;  // taken off the AI rider's velocity; z also added to the player's
        float targetXShift = 0.0f;
        float strength = 0.0f;  // reported by onHitAI
    };

    static void Declare(engine::ComponentDecl<MotorcycleHost>& d);
    MotorcycleHost() = default;
    // The state machine holds its states uniquely: copies take the declared fields only.
    MotorcycleHost(const MotorcycleHost&) = delete;
    MotorcycleHost& operator=(const MotorcycleHost&) = delete;

    static MotorcycleHost* Create(std::shared_ptr<const MotorcycleTemplate> tpl, int motorLevel, GameWorldMap* map,
                                  const std::string& defaultTireEffectName, bool enableStamp);

    engine::Event<float> onHitAI;
    engine::Event<> onHitObstacle;
    engine::Event<engine::Collider*> onGetRocket;

    void Play() override;
    void Stop() override;

    // The coin multiplier of the player's current grade.
    float GradeCoinMul() const;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    // None when the bump is too soft to count (4 units per second or less).
    static std::optional<Bump> ResolveBump(const engine::Vector3& relativeVelocity);
    // Effect switches from the vehicle row and the theme.
    void ConfigureEffects(const std::string& defaultTireEffect, bool enableStamp);

private:
    void BumpAI(Motorcycle& ai, const engine::Collision& collision);
};
