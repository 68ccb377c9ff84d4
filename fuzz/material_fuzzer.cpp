// Material files: shader name, colours, scales, keywords and texture paths.
#include "FuzzSupport.h"
#include "engine/core/JsonUtils.h"
#include "engine/graphics/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        moto_fuzz::QuietLog();
        // No files are read: every texture path resolves to nothing.
        engine::Material::SetTextureLoader([](const std::string&) { return std::shared_ptr<engine::Asset>(); });
        return true;
    }();
    (void)ready;
    const auto doc = engine::JsonUtils::Parse(moto_fuzz::Text(data, size), "fuzz");
    if (doc) (void)engine::Material::FromJson(*doc, "fuzz");
    return 0;
}
