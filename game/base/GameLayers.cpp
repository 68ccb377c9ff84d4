#include "base/GameLayers.h"

#include <string>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {
using P = GameLayers::IgnoredPair;
const std::array<P, 23> kIgnored = {{
    // The track is static: its pieces never need contacts among themselves.
    {GameLayers::Road, GameLayers::Boundary, "road and kerbs are both static track"},
    {GameLayers::Road, GameLayers::AccelerationRibbon, "ribbons lie on the road, both static"},
    {GameLayers::Road, GameLayers::SlowZone, "slow zones lie on the road, both static"},
    {GameLayers::Road, GameLayers::Road, "road pieces touch at their seams"},
    {GameLayers::Boundary, GameLayers::Boundary, "kerbs of neighbouring pieces touch"},
    {GameLayers::AccelerationRibbon, GameLayers::Boundary, "both static track"},
    // Gems are collected by motorcycles only.
    {GameLayers::Gem, GameLayers::Road, "gems float over the road"},
    {GameLayers::Gem, GameLayers::Boundary, "gems near the kerb stay"},
    {GameLayers::Gem, GameLayers::Gem, "gem rows overlap"},
    {GameLayers::Gem, GameLayers::Vehicle, "traffic does not collect gems"},
    {GameLayers::Gem, GameLayers::Walker, "walkers do not collect gems"},
    {GameLayers::Gem, GameLayers::Obstacle, "obstacles knocked about keep gems in place"},
    // Rocket pickups are taken by motorcycles only.
    {GameLayers::Rocket, GameLayers::Road, "rockets stand on their platform"},
    {GameLayers::Rocket, GameLayers::AccelerationRibbon, "rockets stand on their platform"},
    {GameLayers::Rocket, GameLayers::Vehicle, "traffic does not pick up rockets"},
    {GameLayers::Rocket, GameLayers::Walker, "walkers do not pick up rockets"},
    // Air blocks only stop the player's motorcycle.
    {GameLayers::AirBlock, GameLayers::Road, "air blocks hang over the road"},
    {GameLayers::AirBlock, GameLayers::Vehicle, "traffic drives under air blocks"},
    {GameLayers::AirBlock, GameLayers::Walker, "walkers walk under air blocks"},
    {GameLayers::AirBlock, GameLayers::Obstacle, "knocked obstacles fly through air blocks"},
    // Walkers are triggers that read motorcycles; traffic drives through them.
    {GameLayers::Walker, GameLayers::Vehicle, "traffic passes walkers on its own lane"},
    {GameLayers::Walker, GameLayers::Walker, "walkers cross each other"},
    // A wreck's pieces tumble on the road; riders go through them, never
    // held behind a heap they could not push away.
    {GameLayers::Debris, GameLayers::Motor, "riders ride through a wreck's pieces"},
}};
}  // namespace

const std::array<GameLayers::IgnoredPair, 23>& GameLayers::IgnoredPairs() { return kIgnored; }

void GameLayers::Install() {
    for (const Name& n : kNames) engine::LayerMask::SetLayerName(n.layer, std::string(n.name));
    for (const IgnoredPair& p : kIgnored) engine::Physics::IgnoreLayerCollision(p.a, p.b, true);
}
