/*
 * Turns ranges of raw model buffer bytes into vectors, indices and matrices. Each typed read first
 * calls Locate, which checks the accessor, its view and its buffer and returns a span; Component
 * then decodes single numbers from that span without range checks of its own. The span points into
 * the model's buffers, so it is only good while they stay unchanged. ViewBytes stands apart: it
 * copies a whole view and reports a bad one as empty instead of failing.
 */
#include "engine/model/GltfAccessor.h"

#include <cstring>

#include "engine/model/GltfFrame.h"

namespace engine {
namespace {

// Copies the bytes out because a component may sit at an address not aligned for T, where reading
// through a cast pointer would be undefined. The value is taken in the machine's own byte order.
template <class T>
T Load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

}  // namespace

GltfAccessor::Span GltfAccessor::Locate(int index) const {
    if (index < 0 || index >= static_cast<int>(model_.accessors.size())) Fail("accessor " + std::to_string(index) + " is missing");
    const tinygltf::Accessor& a = model_.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse) Fail("sparse accessors are not supported");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model_.bufferViews.size()))
        Fail("accessor " + std::to_string(index) + " has no buffer view");
    const tinygltf::BufferView& v = model_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(model_.buffers.size())) Fail("a buffer view has no buffer");
    const std::vector<unsigned char>& buffer = model_.buffers[static_cast<size_t>(v.buffer)].data;
    Span s;
    s.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    s.componentType = a.componentType;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (s.components <= 0 || size <= 0) Fail("accessor " + std::to_string(index) + " has an unknown type");
    const int stride = a.ByteStride(v);
    if (stride <= 0) Fail("accessor " + std::to_string(index) + " has a bad stride");
    s.stride = static_cast<size_t>(stride);
    s.count = a.count;
    s.normalized = a.normalized;
    const size_t element = static_cast<size_t>(s.components) * static_cast<size_t>(size);
    // Elements may be spaced apart but not closer than their own size: three floats need 12 bytes,
    // so a stride of 8 fails.
    if (s.stride < element) Fail("accessor " + std::to_string(index) + " overlaps itself");
    const size_t start = v.byteOffset + a.byteOffset;
    // Subtracting instead of adding the two values keeps the test from wrapping around on huge
    // sizes; the first half must hold before the subtraction makes sense.
    if (v.byteOffset > buffer.size() || v.byteLength > buffer.size() - v.byteOffset) Fail("a buffer view runs past its buffer");
    if (s.count > 0) {
        // Divides instead of multiplying, so that the product on the next line cannot wrap.
        if (s.count > (SIZE_MAX - element) / s.stride) Fail("accessor " + std::to_string(index) + " is too large");
        // The last element needs only its own size, not a full stride: 3 elements of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44 bytes.
        const size_t need = a.byteOffset + (s.count - 1) * s.stride + element;
        if (a.byteOffset > v.byteLength || need > v.byteLength)
            Fail("accessor " + std::to_string(index) + " runs past its buffer view");
    }
    s.data = buffer.data() + start;
    return s;
}

double GltfAccessor::Component(const Span& s, size_t element, int c) {
    const uint8_t* p = s.data + element * s.stride;
    switch (s.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(p + c * 4);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const double v = p[c];
            return s.normalized ? v / 255.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const double v = static_cast<int8_t>(p[c]);
            // -128 / 127 falls just below -1, so the result is held at -1.
            return s.normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const double v = Load<uint16_t>(p + c * 2);
            return s.normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const double v = Load<int16_t>(p + c * 2);
            return s.normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            // A double holds every 32-bit unsigned value exactly; a float would round large
            // indices.
            return Load<uint32_t>(p + c * 4);
        default:
            return 0.0;
    }
}

std::vector<Vector4> GltfAccessor::Read(int accessor, int width) const {
    const Span s = Locate(accessor);
    // Width 4 accepts three components and leaves w at 1 from the defaults below. More components
    // than asked for are kept, not cut.
    if (width > 0 && s.components < width && !(width == 4 && s.components == 3))
        Fail("accessor " + std::to_string(accessor) + " has " + std::to_string(s.components) + " components, not " +
             std::to_string(width));
    // Guards the four-slot array below, since a matrix type can have up to 16 components.
    if (s.components > 4) Fail("accessor " + std::to_string(accessor) + " is not a vector");
    std::vector<Vector4> out;
    out.reserve(s.count);
    for (size_t i = 0; i < s.count; ++i) {
        float v[4] = {0, 0, 0, 1};
        for (int c = 0; c < s.components; ++c) v[c] = static_cast<float>(Component(s, i, c));
        for (float x : v)
            if (!std::isfinite(x)) Fail("accessor " + std::to_string(accessor) + " holds a value that is not a number");
        out.emplace_back(v[0], v[1], v[2], v[3]);
    }
    return out;
}

std::vector<uint32_t> GltfAccessor::ReadIndices(int accessor) const {
    const Span s = Locate(accessor);
    if (s.components != 1 || s.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
        Fail("index accessor " + std::to_string(accessor) + " is not a list of whole numbers");
    std::vector<uint32_t> out;
    out.reserve(s.count);
    for (size_t i = 0; i < s.count; ++i) {
        // Signed component types can hold negative numbers, which no index is.
        const double index = Component(s, i, 0);
        if (!(index >= 0) || index > 4294967295.0)
            Fail("index accessor " + std::to_string(accessor) + " holds an index out of range");
        out.push_back(static_cast<uint32_t>(index));
    }
    return out;
}

std::vector<Matrix4x4> GltfAccessor::ReadMatrices(int accessor) const {
    const Span s = Locate(accessor);
    if (s.components != 16 || s.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
        Fail("accessor " + std::to_string(accessor) + " is not a list of matrices");
    std::vector<Matrix4x4> out;
    out.reserve(s.count);
    for (size_t i = 0; i < s.count; ++i) {
        double m[16];
        for (int c = 0; c < 16; ++c) m[c] = Component(s, i, c);
        out.push_back(GltfFrame::Matrix(m));
    }
    return out;
}

// Bad views give an empty result instead of an error, so the caller decides; image loading treats
// it as an unreadable texture and goes on.
std::vector<uint8_t> GltfAccessor::ViewBytes(int index) const {
    if (index < 0 || index >= static_cast<int>(model_.bufferViews.size())) return {};
    const tinygltf::BufferView& v = model_.bufferViews[static_cast<size_t>(index)];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(model_.buffers.size())) return {};
    const auto& b = model_.buffers[static_cast<size_t>(v.buffer)].data;
    if (v.byteOffset > b.size() || v.byteLength > b.size() - v.byteOffset) return {};
    return std::vector<uint8_t>(b.begin() + static_cast<long>(v.byteOffset), b.begin() + static_cast<long>(v.byteOffset + v.byteLength));
}

}  // namespace engine
