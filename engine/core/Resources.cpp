/*
 * Turns a resource path into file contents in two steps: AssetPaths resolves the path against a
 * list of extensions, then reads the file it found. If either step fails, the caller gets an empty
 * optional.
 */
#include "engine/core/Resources.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = AssetPaths::Resolve(path, {".txt", ".json", ".bytes"});
    if (!file) {
        Debug::LogWarning("Resources: no text asset at \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    auto text = AssetPaths::ReadText(*file);
    if (!text) Debug::LogError("Resources: cannot read \"" + file->string() + "\"");
    return text;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view path) {
    auto file = AssetPaths::Resolve(path, {".bytes", ".bin"});
    if (!file) {
        Debug::LogWarning("Resources: no binary asset at \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    auto text = AssetPaths::ReadText(*file);
    if (!text) return std::nullopt;
    // The copy runs over the string's full length, so zero bytes inside the data are kept.
    return std::vector<unsigned char>(text->begin(), text->end());
}

}  // namespace engine
