// Models: .glb / .gltf bytes read into a model, built into a prefab tree and
// its clips sampled, then freed. A refusal must say why.
#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/model/GltfImporter.h"
#include "engine/scene/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moto_fuzz::SharedEngine();
    engine::LogCapture log;
    auto model = engine::GltfImporter::Parse({data, size}, "fuzz.glb");
    if (!model) {
        if (!log.Contains("Model fuzz.glb")) __builtin_trap();
        return 0;
    }
    if (engine::GameObject* go = model->BuildPrefab("fuzz")) {
        for (const auto& clip : model->clips) clip->SampleAnimation(go, clip->length * 0.5f);
        engine::Object::DestroyImmediate(go);
    }
    return 0;
}
