// Prefabs: a JSON document built into an object tree, then freed.
#include "FuzzSupport.h"
#include "engine/core/JsonUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moto_fuzz::SharedEngine();
    const auto doc = engine::JsonUtils::Parse(moto_fuzz::Text(data, size), "fuzz");
    if (!doc) return 0;
    if (engine::GameObject* go = engine::PrefabReader::BuildAsset(*doc, "fuzz"))
        engine::Object::DestroyImmediate(go);
    return 0;
}
