#pragma once
// Sprite fields of UI components: written as the sprite's resource path
// ("UI/Atlas/Common:button" for a sprite of an atlas).
#include <memory>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(const Json& j, std::shared_ptr<Sprite>& out, PrefabReader&) {
        if (!j.is_string()) return false;
        out = SpriteLibrary::Load(j.get<std::string>());
        return true;
    }
    static std::string Text(const std::shared_ptr<Sprite>& s, const FieldText&) {
        return s ? FieldText::Quoted(s->path) : std::string("null");
    }
};

}  // namespace engine
