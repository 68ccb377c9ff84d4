#pragma once
#include <chrono>
#include <memory>

#include "engine/platform/DelayedWorker.h"
#include "engine/platform/TapCompliance.h"

namespace engine {

// The compliance check of a build without the platform: the local player
// counts as a verified adult, so a started check reports code 500 a moment
// later (from a worker thread, through the main-thread queue). An empty
// union id reports the invalid-client code instead.
class StandaloneTapCompliance : public TapCompliance {
public:
    static constexpr std::chrono::milliseconds kCheckDelay{200};

    StandaloneTapCompliance();
    ~StandaloneTapCompliance() override;

    void RegisterCallback(Callback callback) override;
    void Startup(const std::string& unionId) override;

private:
    std::shared_ptr<Callback> callback_;
    std::unique_ptr<DelayedWorker> worker_;
};

}  // namespace engine
