// GameManager: the steering sensitivity setting.
#include <algorithm>

#include "base/SDKControllerBase.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/state/GameManager.h"
#include "engine/store/PlayerPrefs.h"

namespace {
// Stores the player's steering setting as a factor from 0 to 1 and turns it into the sensitivity
// within the configured range. A change is clamped, saved and then announced through one shared
// event.
constexpr const char* kSensitivityKey = "SensitivityFactor";
constexpr float kDefaultSensitivity = 0.5f;
}  // namespace

float GameManager::sensitivityFactor() { return SDKControllerBase::GetFloat(kSensitivityKey, kDefaultSensitivity); }

void GameManager::SetSensitivityFactor(float value) {
    // NaN reads as the lower bound.
    const float clamped = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    SDKControllerBase::SetFloat(kSensitivityKey, clamped);
    engine::PlayerPrefs::Save();
    // Fired last, so a listener that reads the factor or the value gets the new one.
    sensitivityChanged().Invoke();
}

float GameManager::sensitivityValue() {
    const auto config = GameManager::config();
    const float low = config && config->constant ? config->constant->Sensitivity_min : 0.0f;
    const float high = config && config->constant ? config->constant->Sensitivity_max : 1.0f;
    // The factor is clamped again because it comes straight from storage. A factor of 0.5 then
    // lands halfway between low and high.
    const float factor = std::clamp(sensitivityFactor(), 0.0f, 1.0f);
    return low + (high - low) * factor;
}

engine::Event<>& GameManager::sensitivityChanged() {
    static engine::Event<> changed;
    return changed;
}
