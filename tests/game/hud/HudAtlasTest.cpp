// The shipped UI atlas against the layouts that use it: every sprite a
// layout names is in it, every sprite a layout slices has slicing borders
// that fit inside it, and the pictures lie inside the atlas image without
// overlapping one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Texture2D.h"

namespace {

// References with this prefix are the ones checked here. The part after it is the key looked up in
// the atlas, so "UI/game:coin" asks for "coin", and references with another prefix are skipped.
constexpr const char* kAtlasPrefix = "UI/game:";

struct AtlasSprite {
    int x = 0, y = 0, w = 0, h = 0;
    // Stays empty when the JSON entry has no "border". Elements 0 and 2 are measured against the
    // width, and 1 and 3 against the height.
    std::vector<int> border;
};

// Returns an empty map when the file is missing or is not JSON, so both tests check the size
// before they trust the result. The map is keyed by name, so if two entries share a name the later
// one replaces the earlier.
std::map<std::string, AtlasSprite> LoadAtlas() {
    std::map<std::string, AtlasSprite> out;
    const std::optional<std::string> text = engine::Resources::LoadText("UI/game.atlas.json");
    if (!text) return out;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value instead of
    // ending the test with a throw.
    const engine::Json j = engine::Json::parse(*text, nullptr, false);
    if (j.is_discarded()) return out;
    for (const engine::Json& s : j["sprites"]) {
        AtlasSprite a;
        a.x = s["rect"][0];
        a.y = s["rect"][1];
        a.w = s["rect"][2];
        a.h = s["rect"][3];
        if (s.contains("border")) a.border = s["border"].get<std::vector<int>>();
        out[s["name"]] = a;
    }
    return out;
}

struct SpriteUse {
    std::string file;
    std::string sprite;
    bool sliced;
};

// Walks the whole JSON tree and adds one entry for each atlas sprite it meets. An object that
// names a sprite is still descended into, because its other values can hold child nodes with
// sprites of their own. A node without "imageType" counts as not sliced.
void CollectUses(const engine::Json& node, const std::string& file, std::vector<SpriteUse>& out) {
    if (node.is_object()) {
        if (node.contains("sprite") && node["sprite"].is_string()) {
            const std::string sprite = node["sprite"];
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test.
            if (sprite.rfind(kAtlasPrefix, 0) == 0)
                out.push_back({file, sprite.substr(std::string(kAtlasPrefix).size()), node.value("imageType", "") == "Sliced"});
        }
        for (const auto& item : node.items()) CollectUses(item.value(), file, out);
    } else if (node.is_array()) {
        for (const engine::Json& item : node) CollectUses(item, file, out);
    }
}

// Gathers uses from the layouts under all asset roots. Repeats are kept, so a sprite missing from
// the atlas is reported for each layout that names it.
std::vector<SpriteUse> LayoutUses() {
    std::vector<SpriteUse> uses;
    for (const auto& root : engine::AssetPaths::Roots()) {
        for (const char* folder : {"UI", "Scenes", "Entities"}) {
            const std::filesystem::path dir = root / folder;
            std::error_code ec;
            // Not every root needs all three folders. With the error code, a missing one gives
            // false instead of a throw.
            if (!std::filesystem::is_directory(dir, ec)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
                if (entry.path().extension() != ".prefab") continue;
                const std::optional<std::string> text = engine::AssetPaths::ReadText(entry.path());
                if (!text) continue;
                const engine::Json j = engine::Json::parse(*text, nullptr, false);
                if (!j.is_discarded()) CollectUses(j, entry.path().filename().string(), uses);
            }
        }
    }
    return uses;
}

TEST(HudAtlas, EverySpriteALayoutNamesIsThereAndSlicedOnesHaveBorders) {
    const std::map<std::string, AtlasSprite> atlas = LoadAtlas();
    // The two lower limits keep the loop below from passing just because nothing, or next to
    // nothing, was loaded.
    ASSERT_GT(atlas.size(), 100u);
    const std::vector<SpriteUse> uses = LayoutUses();
    ASSERT_GT(uses.size(), 20u) << "no layouts found under the asset roots";
    for (const SpriteUse& use : uses) {
        // Names ending in "_" are prefixes the code completes (the grade badge's tier).
        if (!use.sprite.empty() && use.sprite.back() == '_') continue;
        const auto it = atlas.find(use.sprite);
        if (it == atlas.end()) {
            // A non-fatal failure lets the loop go on, so one run lists the missing sprites
            // together.
            ADD_FAILURE() << use.file << " names \"" << use.sprite << "\", which the atlas lacks";
            continue;
        }
        if (!use.sliced) continue;
        const AtlasSprite& s = it->second;
        // This has to be fatal, because the next two lines read elements 0 to 3.
        ASSERT_EQ(s.border.size(), 4u) << use.file << " slices \"" << use.sprite << "\", which has no border";
        // Strictly less, so at least one pixel is left between the borders to stretch: borders of
        // 10 and 10 need a width of 21 or more.
        EXPECT_LT(s.border[0] + s.border[2], s.w) << use.sprite;
        EXPECT_LT(s.border[1] + s.border[3], s.h) << use.sprite;
    }
}

TEST(HudAtlas, PicturesLieInsideTheImageApartFromEachOther) {
    const std::map<std::string, AtlasSprite> atlas = LoadAtlas();
    ASSERT_FALSE(atlas.empty());
    std::optional<std::filesystem::path> png = engine::AssetPaths::Resolve("UI/game", {".png"});
    ASSERT_TRUE(png);
    const auto image = engine::Texture2D::LoadPngFile(png->string());
    ASSERT_TRUE(image);
    // Copied into a vector so that pairs can be taken by index. The inner loop starts at i + 1,
    // which compares each pair once and no sprite with itself.
    std::vector<std::pair<std::string, AtlasSprite>> list(atlas.begin(), atlas.end());
    for (size_t i = 0; i < list.size(); ++i) {
        const AtlasSprite& a = list[i].second;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= image->width() &&
                    a.y + a.h <= image->height())
            << list[i].first << " lies outside the atlas image";
        for (size_t k = i + 1; k < list.size(); ++k) {
            const AtlasSprite& b = list[k].second;
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges are allowed: a picture at x = 0 with width 32 is apart from one at x
            // = 32.
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << list[i].first << " overlaps " << list[k].first;
        }
    }
}

}  // namespace
