// Track documents from outside the game: the capped parse, then the loader
// building segments and elements over a few frames, then freed.
#include "FuzzSupport.h"
#include "app/AppComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "world/GameWorldMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = moto_fuzz::SharedEngine();
    static const bool registered = [] {
        RegisterAppComponents();
        return true;
    }();
    (void)registered;
    engine::Json doc;
    if (!GameWorldMap::ParseCapped(std::string(moto_fuzz::Text(data, size)), doc)) return 0;
    engine::GameObject* go = engine::GameObject::Create("GameWorldMap");
    auto* map = go->AddComponent<GameWorldMap>();
    if (map->Serialize(doc, false)) {
        for (int i = 0; i < 60 && !map->mapElementsLoaded(); ++i) engine.Step();
        (void)map->ToJson();
    }
    engine::Object::Destroy(go);
    engine.Step();
    return 0;
}
