/*
 * Passes impacts on to the engine.
 */
#include "app/standalone/StandaloneHapticsService.h"

#include "engine/platform/Haptics.h"

void StandaloneHapticsService::TapticImpact(TovuApplication::TapticImpactType type) {
    // The cast carries the number across unchanged, so both enums must number their strengths
    // alike.
    engine::Haptics::Impact(static_cast<engine::Haptics::Strength>(type));
}
