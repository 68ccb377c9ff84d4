#pragma once
#include "base/BridgeServices.h"

// The one place that chooses the platform services of this build.
class BridgeServiceSet {
public:
    // Every service of the standalone build (no native platform).
    static BridgeServices Standalone();
};
