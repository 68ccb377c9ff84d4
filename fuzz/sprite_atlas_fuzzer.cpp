// Sprite atlases: the sprite list of an atlas over a small texture.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moto_fuzz::SharedEngine();
    static const auto texture = std::make_shared<engine::Texture2D>(64, 32);
    auto atlas = engine::SpriteAtlas::FromJson(std::string(moto_fuzz::Text(data, size)), texture, "fuzz");
    if (atlas) (void)atlas->FindSprite("a");
    return 0;
}
