#pragma once
#include "base/TovuApplication.h"

// Haptic feedback of the device.
class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void TapticImpact(TovuApplication::TapticImpactType type) = 0;
};
