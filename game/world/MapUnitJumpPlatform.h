#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "world/MapUnit.h"
#include "world/Rocket.h"

// A jump platform: a motorcycle whose front wheel lands on it jumps from it.
// One that carries a "weaponRocket" hands that rocket to the rider who
// jumps, for the shot in bullet time.
class MapUnitJumpPlatform : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitJumpPlatform>& d);
    MapUnitType type() const override { return MapUnitType::JumpingPlatform; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Accelerator/"; }
    void Enter() override;

    // The rocket standing on the platform, or none.
    Rocket* rocket() const { return mRocket.get(); }
    void SetRocket(Rocket* r) { mRocket = r; }

    static constexpr const char* kRocketChild = "weaponRocket";

private:
    engine::Ref<Rocket> mRocket;
};
