/*
 * Splits a key at '/' and accepts it only when each piece passes the folder test. Checked wraps
 * that test with an error log and returns its own copy of the key.
 */
#include "framework/AssetKeyCheck.h"

#include "engine/core/Log.h"

namespace {

// Bytes of non-ASCII UTF-8 letters fall outside these ranges and are refused.
bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-' || c == '.' || c == '(' || c == ')';
}

bool IsUsableFolder(std::string_view piece) {
    if (piece.empty() || piece == "." || piece == "..") return false;
    // A folder made of spaces or starting with one reads as a different
    // folder on some file systems.
    if (piece.front() == ' ' || piece.back() == ' ') return false;
    for (char c : piece)
        if (!IsKeyChar(c)) return false;
    return true;
}

}  // namespace

bool AssetKeyCheck::IsUsable(std::string_view key) {
    // The limit counts bytes, and 260 itself still passes.
    if (key.empty() || key.size() > 260) return false;
    size_t start = 0;
    while (true) {
        const size_t end = key.find('/', start);
        const std::string_view piece = key.substr(start, end == std::string_view::npos ? end : end - start);
        // A leading, doubled or trailing slash gives an empty piece, so "/a", "a//b" and "a/" all
        // fail here.
        if (!IsUsableFolder(piece)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::optional<std::string> AssetKeyCheck::Checked(std::string_view key, std::string_view what) {
    if (IsUsable(key)) return std::string(key);
    engine::Debug::LogError(std::string(what) + ": \"" + std::string(key) + "\" is not a usable asset key");
    return std::nullopt;
}
