/*
 * Turns relative asset names into files on disk by searching an ordered list of root folders. The
 * list is built on first use from the environment and build-time defaults, and SetRoots replaces
 * it whole. Resolve checks the name's text first, then probes the roots in order.
 */
#include "engine/core/AssetPaths.h"

#include "engine/core/Files.h"

#ifndef MOTO_DEFAULT_ASSET_ROOT
#define MOTO_DEFAULT_ASSET_ROOT "assets"
#endif
#ifndef MOTO_GENERATED_ASSET_ROOT
#define MOTO_GENERATED_ASSET_ROOT ""
#endif

namespace engine {
namespace {

std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots = [] {
        std::vector<std::filesystem::path> r;
        if (const char* env = std::getenv("MOTO_ASSET_ROOT"); env && *env) r.emplace_back(env);
        r.emplace_back(MOTO_DEFAULT_ASSET_ROOT);
        if (std::string_view(MOTO_GENERATED_ASSET_ROOT).size() > 0) r.emplace_back(MOTO_GENERATED_ASSET_ROOT);
        return r;
    }();
    return roots;
}

}  // namespace

void AssetPaths::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

const std::vector<std::filesystem::path>& AssetPaths::Roots() { return RootList(); }

std::filesystem::path AssetPaths::PrimaryRoot() {
    return RootList().empty() ? std::filesystem::path("assets") : RootList().front();
}

bool AssetPaths::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // The system ends a path at a NUL, so the name opened would differ from the name checked.
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The "<=" allows one more pass after a trailing slash: "ui/" leaves start at 3, equal to the
    // size, and the empty last piece is refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view piece = relative.substr(start, end - start);
        if (piece.empty() || piece == "." || piece == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> AssetPaths::Resolve(std::string_view relative,
                                                         const std::vector<std::string>& extensions) {
    if (!IsSafeRelative(relative)) return std::nullopt;
    // One root is tried with all extensions before the next, so "icon.png" in the first root wins
    // over a plain "icon" in the second.
    for (const auto& root : RootList()) {
        std::filesystem::path base = root / std::filesystem::u8path(relative);
        std::error_code ec;
        if (std::filesystem::is_regular_file(base, ec)) return base;
        for (const auto& ext : extensions) {
            std::filesystem::path withExt = base;
            // Appends text and replaces nothing: "icon.v2" with ".png" becomes "icon.v2.png".
            withExt += ext;
            if (std::filesystem::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AssetPaths::ReadText(const std::filesystem::path& file) { return Files::ReadText(file); }

}  // namespace engine
