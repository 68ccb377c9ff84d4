#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/model/ModelAsset.h"

namespace engine {

// Reads glTF 2.0 models (binary .glb or text .gltf with embedded or
// neighbouring buffers). Anything malformed, truncated or too large gives
// null and one logged error naming the file.
class GltfImporter {
public:
    static constexpr size_t kMaxFileBytes = 64u << 20;
    static constexpr size_t kMaxVertices = 1u << 20;
    static constexpr size_t kMaxNodes = 4096;

    // `source` names the model in messages; `baseDir` is where a .gltf's
    // neighbouring files are.
    static std::shared_ptr<ModelAsset> Parse(std::span<const uint8_t> bytes, const std::string& source,
                                             const std::string& baseDir = "");
    static std::shared_ptr<ModelAsset> LoadFile(const std::string& file, const std::string& source);
};

}  // namespace engine
