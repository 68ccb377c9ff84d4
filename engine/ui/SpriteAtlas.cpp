/*
 * Builds a table of named sprites from a JSON list and one texture. Load finds the list, works out
 * which picture belongs to it, passes both to FromJson and caches the result. FromJson returns
 * null for a list it cannot use as a whole but only skips a single bad entry. Lookups come in two
 * kinds: FindSprite stays silent on a miss, while GetSprite logs it and returns the placeholder.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace {
// Missing or non-numeric elements read as 0, so a short pivot or border array is accepted.
float Num(const Json& a, size_t i) { return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : 0.0f; }
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const std::string& text, std::shared_ptr<Texture2D> texture,
                                                   const std::string& source) {
    const std::optional<Json> parsed = JsonUtils::Parse(text, "SpriteAtlas " + source);
    // Text that fails to parse becomes a null value, so the object check below covers it too.
    const Json j = parsed ? *parsed : Json();
    if (!j.is_object()) {
        Debug::LogError("SpriteAtlas " + source + ": the sprite list is not a JSON object");
        return nullptr;
    }
    // Checked first because the value() call below reads the origin as a string.
    if (j.contains("origin") && !(j["origin"].is_string())) {
        Debug::LogError("SpriteAtlas " + source + ": \"origin\" must be \"top-left\" or \"bottom-left\", not " +
                        j["origin"].dump());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = source;
    atlas->path = source;
    // The texture parameter is moved from here; later code has to use atlas->texture_.
    atlas->texture_ = std::move(texture);
    const bool topLeft = j.value("origin", std::string("top-left")) != "bottom-left";
    const float defaultPpu = j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number()
                                 ? j["pixelsPerUnit"].get<float>()
                                 : 100.0f;
    const float texHeight = atlas->texture_ ? static_cast<float>(atlas->texture_->height()) : 0.0f;
    if (!j.contains("sprites") || !j["sprites"].is_array()) {
        Debug::LogError("SpriteAtlas " + source + ": no \"sprites\" list");
        // An empty atlas, not null: callers can still ask it for sprites and get placeholders.
        return atlas;
    }
    for (const Json& s : j["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
            !s["rect"].is_array() || s["rect"].size() != 4) {
            Debug::LogError("SpriteAtlas " + source + ": a sprite entry lacks a name or a [x, y, w, h] rect");
            continue;
        }
        const Json& r = s["rect"];
        Rect rect(Num(r, 0), Num(r, 1), Num(r, 2), Num(r, 3));
        // Sprite rects count from the bottom. In a texture 256 high, y = 10 with height 30 becomes
        // 256 - 10 - 30 = 216.
        if (topLeft) rect.y = texHeight - rect.y - rect.height;
        Vector2 pivot(0.5f, 0.5f);
        if (s.contains("pivot") && s["pivot"].is_array()) pivot = Vector2(Num(s["pivot"], 0), Num(s["pivot"], 1));
        Vector4 border;
        if (s.contains("border") && s["border"].is_array())
            border = Vector4(Num(s["border"], 0), Num(s["border"], 1), Num(s["border"], 2), Num(s["border"], 3));
        // The entry's own scale wins over the list's default; Sprite::Create replaces one that is
        // not positive.
        const float ppu =
            s.contains("pixelsPerUnit") && s["pixelsPerUnit"].is_number() ? s["pixelsPerUnit"].get<float>() : defaultPpu;
        auto sprite = Sprite::Create(atlas->texture_, rect, pivot, ppu, border);
        sprite->name = s["name"].get<std::string>();
        // The form SpriteLibrary::TryLoad splits again, such as "UI/game:btn_green".
        sprite->path = source + ":" + sprite->name;
        // When a name occurs twice, the later entry replaces the earlier one.
        atlas->sprites_[sprite->name] = sprite;
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view pathView) {
    const std::string path(pathView);
    SpriteLibrary::Cache* cache = SpriteLibrary::cache();
    if (cache) {
        auto it = cache->atlases.find(path);
        // A cached null is returned as well, so a failed load is not tried again until the cache
        // is cleared.
        if (it != cache->atlases.end()) return it->second;
    }
    std::shared_ptr<SpriteAtlas> atlas;
    auto list = AssetPaths::Resolve(path + ".atlas.json");
    std::optional<std::string> text = list ? AssetPaths::ReadText(*list) : std::nullopt;
    if (!text) {
        Debug::LogError("SpriteAtlas: no sprite list " + path + ".atlas.json");
    } else {
        std::string texturePath = path;
        // Parsed here only to learn the picture's name. A malformed list keeps the default path
        // and is rejected by FromJson.
        const Json j = JsonUtils::Parse(*text, "SpriteAtlas " + path).value_or(Json());
        if (j.is_object() && j.contains("texture") && j["texture"].is_string()) {
            const std::string t = j["texture"].get<std::string>();
            const size_t slash = path.rfind('/');
            // The picture's name is relative to the folder of the list: "UI/game" with "sheet.png"
            // gives "UI/sheet.png", then "UI/sheet" once the ending is cut. LoadTexture supplies
            // ".png" itself.
            texturePath = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + t;
            if (texturePath.size() > 4 && texturePath.substr(texturePath.size() - 4) == ".png")
                texturePath.resize(texturePath.size() - 4);
        }
        auto tex = SpriteLibrary::LoadTexture(texturePath);
        if (!tex) Debug::LogError("SpriteAtlas: no picture for " + path);
        atlas = FromJson(*text, tex, path);
    }
    // Stored even when null, which is what makes a failure stick.
    if (cache) cache->atlases[path] = atlas;
    return atlas;
}

// Null for an unknown name, which SpriteLibrary::TryLoad passes on to its caller.
std::shared_ptr<Sprite> SpriteAtlas::FindSprite(const std::string& n) const {
    auto it = sprites_.find(n);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& n) const {
    if (auto s = FindSprite(n)) return s;
    // Indexing adds a false entry for a new name, so only the first miss is logged. The map is
    // mutable because this method is const.
    if (!reported_[n]) {
        reported_[n] = true;
        Debug::LogError("SpriteAtlas " + path + ": no sprite \"" + n + "\", drawing a placeholder");
    }
    return Sprite::Placeholder();
}

}  // namespace engine
