#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/model/GltfInclude.h"

namespace engine {

// Reads typed arrays out of a parsed model's buffers, checking every offset,
// count and stride against the buffer it points into. Faults throw Error.
class GltfAccessor {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    GltfAccessor(const tinygltf::Model& model, std::string source) : model_(model), source(std::move(source)) {}

    // Float vectors of `width` components (0: the accessor's own width);
    // normalised integers become 0..1. Missing components read 0 (w: 1).
    std::vector<Vector4> Read(int accessor, int width) const;
    std::vector<uint32_t> ReadIndices(int accessor) const;
    // 4x4 matrices, converted to the engine's frame.
    std::vector<Matrix4x4> ReadMatrices(int accessor) const;
    std::vector<uint8_t> ViewBytes(int bufferView) const;
    [[noreturn]] void Fail(const std::string& message) const { throw Error(message); }

private:
    struct Span {
        const uint8_t* data = nullptr;
        size_t stride = 0;
        size_t count = 0;
        int components = 0;
        int componentType = 0;
        bool normalized = false;
    };
    Span Locate(int accessor) const;
    static double Component(const Span& s, size_t element, int component);

    const tinygltf::Model& model_;

public:
    const std::string source;
};

}  // namespace engine
