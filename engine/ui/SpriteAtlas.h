#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace engine {

// Named sprites cut from one texture. An atlas "UI/game" is the picture
// assets/UI/game.png plus assets/UI/game.atlas.json:
//   { "origin": "top-left",            // or "bottom-left": how rect y counts
//     "pixelsPerUnit": 100,            // default for the sprites
//     "sprites": [ { "name": "btn_green", "rect": [x, y, w, h],
//                    "pivot": [0.5, 0.5], "border": [left, bottom, right, top] } ] }
// Names are UTF-8 and may be any text.
class SpriteAtlas : public Asset {
public:
    // Loaded once per engine; null (logged) when the picture or the list is missing.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
    // Builds from a list and a texture already in memory.
    static std::shared_ptr<SpriteAtlas> FromJson(const std::string& jsonText, std::shared_ptr<Texture2D> texture,
                                                 const std::string& source);

    // The sprite, or the placeholder with one log line per missing name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::shared_ptr<Sprite> FindSprite(const std::string& name) const;
    bool HasSprite(const std::string& name) const { return sprites_.count(name) > 0; }
    size_t spriteCount() const { return sprites_.size(); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture2D> texture_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    mutable std::map<std::string, bool> reported_;
};

}  // namespace engine
