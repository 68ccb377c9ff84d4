#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"

namespace engine {

// Base of loaded assets (texts, settings, sprites, clips...).
class Asset : public Object {
public:
    using Object::Object;
    std::string path;  // resource path it was loaded from
};

// A text or binary file asset.
class TextAsset : public Asset {
public:
    std::string text;
    const std::string& bytes() const { return text; }
};

// A settings asset stored as JSON (the scriptable objects of the game).
class JsonAsset : public Asset {
public:
    Json data;
};

}  // namespace engine
