/*
 * Serves sprites by name from one shared map that loads an atlas on its first request and
 * remembers the result of each lookup.
 */
#include "framework/UGUIAtlas.h"

std::map<UGUIAtlas::AtlasType, UGUIAtlas::SpriteAtlasInfo>& UGUIAtlas::atlas() {
    static std::map<AtlasType, SpriteAtlasInfo> atlases;
    return atlases;
}

const char* UGUIAtlas::AtlasName(AtlasType type) {
    switch (type) {
        case AtlasType::game:
            return "game";
    }
    return "game";
}

std::shared_ptr<engine::Sprite> UGUIAtlas::GetSprite(const std::string& name) { return GetSprite(AtlasType::game, name); }

std::shared_ptr<engine::Sprite> UGUIAtlas::GetSprite(AtlasType type, const std::string& name) {
    auto [it, inserted] = atlas().try_emplace(type);
    SpriteAtlasInfo& info = it->second;
    // Load runs only when the entry is new. If it returns null, later requests do not retry, and
    // names resolve to null until atlas() is cleared.
    if (inserted) info.spriteAtlas = engine::SpriteAtlas::Load(std::string("UI/") + AtlasName(type));
    auto cached = info.sprites.find(name);
    if (cached != info.sprites.end()) return cached->second;
    std::shared_ptr<engine::Sprite> sprite = info.spriteAtlas ? info.spriteAtlas->FindSprite(name) : nullptr;
    info.sprites.emplace(name, sprite);
    return sprite;
}
