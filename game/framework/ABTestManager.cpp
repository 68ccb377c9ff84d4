/*
 * Draws a weighted bucket for a test, stores it, and serves it from a map held for the run.
 * SetWithWeights has to come before Get for the same name, because Get reads only the map and not
 * the store.
 */
#include "framework/ABTestManager.h"

#include <numeric>

#include "base/SDKControllerBase.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"

std::map<std::string, int>& ABTestManager::functions() {
    static std::map<std::string, int> buckets;
    return buckets;
}

// The name follows the version, so a new version draws again: "1.2" uses the key "abtest_v1.2",
// and bucket 1 gives the abtValue "v1.2.1".
std::string ABTestManager::autoName() { return "v" + engine::Application::version(); }

void ABTestManager::SetWithWeights(const std::string& name, const std::vector<int>& weights) {
    const std::string key = "abtest_" + name;
    const int count = static_cast<int>(weights.size());
    if (SDKControllerBase::HasKey(key)) {
        const int stored = SDKControllerBase::GetInt(key);
        // A stored bucket is kept only if the present weights still have it; 3 with three weights
        // is drawn afresh.
        if (stored >= 0 && stored < count) {
            functions()[name] = stored;
            return;
        }
    }
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    int bucket = count;
    if (total > 0) {
        const int r = engine::Random::Range(0, total);
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            // With weights 50, 30, 20 and r = 60 the running sums are 50 and 80, so bucket 1 is
            // taken. A bucket of weight 0 cannot be picked.
            sum += weights[static_cast<size_t>(i)];
            if (sum > r) {
                bucket = i;
                break;
            }
        }
    } else {
        engine::Debug::LogError("ABTestManager: test \"" + name + "\" has no positive weight");
    }
    functions()[name] = bucket;
    SDKControllerBase::SetInt(key, bucket);
    engine::PlayerPrefs::Save();
}

void ABTestManager::SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }

int ABTestManager::Get(const std::string& name) {
    const auto it = functions().find(name);
    if (it != functions().end()) return it->second;
    engine::Debug::LogError("ABTestManager: test \"" + name + "\" was not assigned in this run");
    return 0;
}

int ABTestManager::Get() { return Get(autoName()); }

std::string ABTestManager::abtValue() { return autoName() + "." + std::to_string(Get()); }

void ABTestManager::ResetForTests() { functions().clear(); }
