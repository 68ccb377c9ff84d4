/*
 * Parses a model held in memory with tinygltf, choosing its binary or text loader from the first
 * four bytes, and reduces a failure or thrown exception to one short message. The macro makes
 * tinygltf emit its function bodies here, so it must come before the include and be defined in a
 * single source file of the program.
 */
#define TINYGLTF_IMPLEMENTATION
#include "engine/model/GltfSource.h"

#include <cstring>

namespace engine {
namespace {

// Images stay encoded: their bytes are copied for the importer to decode.
bool KeepEncoded(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (!bytes || size <= 0) return false;
    image->image.assign(bytes, bytes + size);
    image->width = image->height = 0;
    return true;
}

std::string FirstLine(const std::string& s) {
    std::string line = s.substr(0, s.find('\n'));
    return line.size() > 300 ? line.substr(0, 300) + "..." : line;
}

}  // namespace

bool GltfSource::Read(std::span<const uint8_t> bytes, const std::string& baseDir, tinygltf::Model& out,
                      std::string& error) {
    // Twelve bytes is the length of a .glb header; the check also keeps the four-byte comparison
    // below inside the data.
    if (bytes.size() < 12) {
        error = "the file is truncated (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncoded, nullptr);
    std::string err, warn;
    bool ok = false;
    const bool binary = std::memcmp(bytes.data(), "glTF", 4) == 0;
    try {
        if (binary) {
            ok = parser.LoadBinaryFromMemory(&out, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), baseDir);
        } else {
            const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            ok = parser.LoadASCIIFromString(&out, &err, &warn, text.c_str(), static_cast<unsigned>(text.size()), baseDir);
        }
    } catch (const std::exception& e) {
        ok = false;
        err = e.what();
    }
    // When the parser fails without an error text, its warning is reported instead.
    if (!ok) error = (binary ? "not a valid binary glTF file: " : "not a valid glTF file: ") + FirstLine(err.empty() ? warn : err);
    return ok;
}

}  // namespace engine
