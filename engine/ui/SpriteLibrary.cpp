/*
 * Finds textures and sprites by path and remembers them in a cache owned by the current engine.
 * Load wraps TryLoad, adding a log line and the placeholder on a miss. TryLoad sends a path with a
 * colon to SpriteAtlas and any other to LoadSingle, and both get their pictures from LoadTexture.
 * With no current engine everything still loads, but nothing is remembered.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/core/AssetPaths.h"
#include "engine/scene/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

// Null when there is no current engine, so callers have to test it before use.
SpriteLibrary::Cache* SpriteLibrary::cache() {
    Engine* e = Engine::Current();
    return e ? &e->Service<Cache>() : nullptr;
}

void SpriteLibrary::Clear() {
    // Also forgets failed loads and reported paths, so those are tried and logged afresh. Sprites
    // still held elsewhere live on through their shared pointers.
    if (Cache* c = cache()) *c = Cache{};
}

std::shared_ptr<Texture2D> SpriteLibrary::LoadTexture(std::string_view pathView) {
    const std::string path(pathView);
    Cache* c = cache();
    if (c) {
        auto it = c->textures.find(path);
        // The entry may be null: a missing picture is remembered too and not searched for again.
        if (it != c->textures.end()) return it->second;
    }
    std::shared_ptr<Texture2D> tex;
    if (auto file = AssetPaths::Resolve(path, {".png"})) {
        tex = Texture2D::LoadPngFile(file->string());
        if (tex) {
            tex->name = path;
            tex->path = path;
        }
    }
    if (c) c->textures[path] = tex;
    return tex;
}

namespace {
float Num(const Json& a, size_t i) { return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : 0.0f; }

std::shared_ptr<Sprite> LoadSingle(const std::string& path) {
    auto tex = SpriteLibrary::LoadTexture(path);
    if (!tex) return nullptr;
    auto s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())));
    // "UI/btn" is named "btn"; a path without a slash is used whole.
    s->name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    s->path = path;
    // This settings file is optional. Without it the sprite keeps a centred pivot, no border and
    // 100 pixels per unit.
    if (auto meta = AssetPaths::Resolve(path + ".sprite.json")) {
        // Parsing with exceptions off turns malformed text into a value that is not an object,
        // which the next check reports.
        Json j = Json::parse(AssetPaths::ReadText(*meta).value_or(""), nullptr, false);
        if (!j.is_object()) {
            Debug::LogError("SpriteLibrary: " + path + ".sprite.json is not a JSON object");
        } else {
            if (j.contains("pivot")) s->pivot = Vector2(Num(j["pivot"], 0), Num(j["pivot"], 1));
            if (j.contains("border"))
                s->border = Vector4(Num(j["border"], 0), Num(j["border"], 1), Num(j["border"], 2), Num(j["border"], 3));
            // Written straight to the field, past the check in Sprite::Create, so a scale that is
            // not positive has to be refused here.
            if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number() && j["pixelsPerUnit"].get<float>() > 0)
                s->pixelsPerUnit = j["pixelsPerUnit"].get<float>();
        }
    }
    return s;
}
}  // namespace

std::shared_ptr<Sprite> SpriteLibrary::TryLoad(std::string_view pathView) {
    const std::string path(pathView);
    // An empty path is a plain miss here, with no search and no log line.
    if (path.empty()) return nullptr;
    Cache* c = cache();
    if (c) {
        auto it = c->sprites.find(path);
        if (it != c->sprites.end()) return it->second;
    }
    std::shared_ptr<Sprite> s;
    // Splits at the first colon, so a sprite name may itself contain colons.
    const size_t colon = path.find(':');
    if (colon != std::string::npos) {
        auto atlas = SpriteAtlas::Load(path.substr(0, colon));
        if (atlas) s = atlas->FindSprite(path.substr(colon + 1));
    } else {
        s = LoadSingle(path);
    }
    // Only sprites that were found are stored; a miss is looked up again on the next call, though
    // the texture and atlas caches remember their own failures.
    if (c && s) c->sprites[path] = s;
    return s;
}

std::shared_ptr<Sprite> SpriteLibrary::Load(std::string_view pathView) {
    if (auto s = TryLoad(pathView)) return s;
    const std::string path(pathView);
    Cache* c = cache();
    // Logs once per path while an engine is current, and on every miss without one.
    if (!c || !c->reported[path]) {
        if (c) c->reported[path] = true;
        Debug::LogError("SpriteLibrary: sprite \"" + path + "\" not found, drawing a placeholder");
    }
    return Sprite::Placeholder();
}

}  // namespace engine
