#pragma once
#include "base/HapticsService.h"

// Haptics through the engine's stand-in, which records the impacts.
class StandaloneHapticsService : public HapticsService {
public:
    void TapticImpact(TovuApplication::TapticImpactType type) override;
};
