// Mesh files: JSON arrays of vertices, normals, uv, colours and triangles.
#include "FuzzSupport.h"
#include "engine/core/JsonUtils.h"
#include "engine/graphics/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moto_fuzz::QuietLog();
    const auto doc = engine::JsonUtils::Parse(moto_fuzz::Text(data, size), "fuzz");
    if (doc) (void)engine::Mesh::FromJson(*doc, "fuzz");
    return 0;
}
