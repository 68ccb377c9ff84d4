// The remote-parameter document as the configuration service answers it:
// any text is taken or dropped as a whole, and every number the game reads
// from it stays inside its range.
#include "FuzzSupport.h"
#include "app/BridgeServiceSet.h"
#include "base/TovuApplication.h"
#include "engine/scene/GameObject.h"

namespace {

class FuzzBridge : public TovuApplication {
public:
    FuzzBridge() : TovuApplication(BridgeServiceSet::Standalone()) {}
};

FuzzBridge& Bridge() {
    static FuzzBridge* bridge = [] {
        moto_fuzz::SharedEngine();
        return engine::GameObject::Create("bridge")->AddComponent<FuzzBridge>();
    }();
    return *bridge;
}

void CheckRange(const TovuApplication& bridge, const char* key, int32_t fallback, int32_t min, int32_t max) {
    const int32_t value = bridge.GetRemoteIntInRange(key, fallback, min, max);
    if (value != fallback && (value < min || value > max)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBridge& bridge = Bridge();
    bridge.ApplyRemoteParamsDocument(std::string(moto_fuzz::Text(data, size)));
    const auto& document = bridge.GetRemoteOriginalJsonData();
    if (document && !document->is_object()) __builtin_trap();
    CheckRange(bridge, "challengeCost", 3, 0, 1000);
    CheckRange(bridge, "getfreeGemRewardCount", 50, 0, 100000);
    CheckRange(bridge, "signinGetfreeMultiple", 3, 1, 100);
    (void)bridge.GetRemoteBool("ratingsGuide", false);
    (void)bridge.GetRemoteFloat("f", 1.5f);
    (void)bridge.GetRemoteString("lastVersion", "");
    return 0;
}
