#pragma once
#include "base/TovuApplication.h"

// Real-name verification and the anti-addiction service for minors.
// Results of the last two come back as native messages.
class RealNameService {
public:
    virtual ~RealNameService() = default;
    virtual void DealRealNameVerified(const TovuApplication::RealNameCallback& callback) = 0;
    virtual void GetRealNameVerifiedInfo() = 0;
    virtual void RegisterAntiAddictionService() = 0;
};
