#pragma once
#include "base/RealNameService.h"

// Real-name checks without the platform: a verification always succeeds as
// an adult; the info and anti-addiction services never answer.
class StandaloneRealNameService : public RealNameService {
public:
    void DealRealNameVerified(const TovuApplication::RealNameCallback& callback) override {
        if (callback) callback(TovuApplication::RealNameVerifiedResult::SuccForAdult);
    }
    void GetRealNameVerifiedInfo() override {}
    void RegisterAntiAddictionService() override {}
};
