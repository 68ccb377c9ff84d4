#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

// Sprites by name from the game's sprite atlases ("UI/game"), cached per name
// (a missing one is cached as none).
class UGUIAtlas {
public:
    enum class AtlasType { game = 0 };

    struct SpriteAtlasInfo {
        std::shared_ptr<engine::SpriteAtlas> spriteAtlas;
        std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    };

    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetSprite(AtlasType type, const std::string& name);
    static const char* AtlasName(AtlasType type);

    static std::map<AtlasType, SpriteAtlasInfo>& atlas();
    static void ResetForTests() { atlas().clear(); }
};
