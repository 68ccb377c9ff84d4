#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/model/GltfInclude.h"

namespace engine {

// Parses the bytes of a .glb or .gltf file into the parser's model.
class GltfSource {
public:
    // False with `error` set when the file is not a glTF model it can read.
    static bool Read(std::span<const uint8_t> bytes, const std::string& baseDir, tinygltf::Model& out,
                     std::string& error);
};

}  // namespace engine
