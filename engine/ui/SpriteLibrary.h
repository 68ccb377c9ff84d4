#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

// Sprites by resource path, cached per engine:
//   "UI/game:btn_green"  - the sprite "btn_green" of the atlas "UI/game"
//   "UI/Textures/logo"   - the whole picture UI/Textures/logo.png, with
//                          optional settings in UI/Textures/logo.sprite.json
//                          ({"pivot": [..], "border": [l, b, r, t], "pixelsPerUnit": 100})
// A missing sprite logs one line and gives the magenta placeholder.
class SpriteLibrary {
public:
    static std::shared_ptr<Sprite> Load(std::string_view path);
    // Null without logging when missing.
    static std::shared_ptr<Sprite> TryLoad(std::string_view path);
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    static void Clear();

    // Per-engine cache (Engine::Service).
    struct Cache {
        std::map<std::string, std::shared_ptr<Sprite>> sprites;
        std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
        std::map<std::string, std::shared_ptr<Texture2D>> textures;
        std::map<std::string, bool> reported;
    };
    static Cache* cache();
};

}  // namespace engine
