/*
 * Loads faces with FreeType and gives glyph measures, line metrics and rendered coverage for text.
 * A Font is a fallback chain: faces_ is searched in order, and the first face that can load the
 * character supplies it. Default keeps one shared chain per CJK region, while Load puts a named
 * file in front of the default faces. Glyph and line measures are cached per pixel size; rendered
 * bitmaps are not cached here.
 */
#include "engine/ui/Font.h"

#include <atomic>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Started on the first call and kept until exit. A failed start is not retried: later calls return
// null, and FromFaces then gives a font with no faces.
FT_Library Library() {
    struct Holder {
        FT_Library lib = nullptr;
        Holder() {
            if (FT_Init_FreeType(&lib) != 0) {
                lib = nullptr;
                Debug::LogError("Font: FreeType did not start; texts measure with a fixed width");
            }
        }
        ~Holder() {
            if (lib) FT_Done_FreeType(lib);
        }
    };
    static Holder holder;
    return holder.lib;
}

// Marks the collection entries whose face index is the CJK region's.
constexpr int kCjkRegionFace = -1;

// The region's face inside the Noto Sans CJK collection (JP, KR, SC, TC, HK order).
int CjkFaceIndex(Font::CjkRegion region) {
    switch (region) {
        case Font::CjkRegion::Japanese:
            return 0;
        case Font::CjkRegion::Korean:
            return 1;
        case Font::CjkRegion::TraditionalChinese:
            return 3;
        case Font::CjkRegion::SimplifiedChinese:
            break;
    }
    return 2;
}

std::atomic<int>& RegionSetting() {
    static std::atomic<int> region{static_cast<int>(Font::CjkRegion::SimplifiedChinese)};
    return region;
}

// Known Debian locations, first found wins within each group.
const std::vector<std::vector<Font::FaceFile>>& DefaultGroups() {
    static const std::vector<std::vector<Font::FaceFile>> groups = {
        {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
         {"/usr/share/fonts/truetype/noto-core/NotoSans-Regular.ttf", 0}},
        {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}},
        {{"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0},
         {"/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", 0}},
        {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kCjkRegionFace},
         {"/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc", kCjkRegionFace},
         {"/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf", 0},
         {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2}},
    };
    return groups;
}

// Takes at most one file per group and keeps the groups in order, since that order becomes the
// fallback order in GetGlyph. A group without a file is logged and left out.
std::vector<Font::FaceFile> DefaultFaces(Font::CjkRegion region) {
    std::vector<Font::FaceFile> out;
    for (const auto& group : DefaultGroups()) {
        bool found = false;
        for (const auto& face : group) {
            std::error_code ec;
            if (std::filesystem::exists(face.file, ec)) {
                out.push_back(face);
                // FreeType does not load a face for a negative index, so the marker is replaced
                // here by the region's real one.
                if (out.back().index == kCjkRegionFace) out.back().index = CjkFaceIndex(region);
                found = true;
                break;
            }
        }
        if (!found) Debug::LogWarning("Font: no file for " + group.front().file + " (install-deps installs it)");
    }
    return out;
}

// The size takes the low 16 bits and the character the bits above, so sizes up to 1000 cannot
// collide. 'A' (65) at 32 pixels gives 65 * 65536 + 32 = 4259872.
uint64_t Key(char32_t c, int size) { return (static_cast<uint64_t>(c) << 16) | static_cast<uint64_t>(size & 0xFFFF); }

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    std::string file;
    int currentSize = -1;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font() = default;
Font::~Font() = default;

const std::string& Font::faceFile(int face) const {
    static const std::string none;
    return face >= 0 && face < faceCount() ? faces_[static_cast<size_t>(face)]->file : none;
}

// Files that do not open are logged and left out, so an index in faces_ may differ from the index
// in specs. The result is never null but may have no faces.
std::shared_ptr<Font> Font::FromFaces(const std::vector<FaceFile>& specs, const std::string& name) {
    auto font = std::make_shared<Font>();
    font->name = name;
    FT_Library lib = Library();
    if (!lib) return font;
    for (const FaceFile& s : specs) {
        auto f = std::make_unique<Face>();
        f->file = s.file;
        if (FT_New_Face(lib, s.file.c_str(), s.index, &f->face) != 0) {
            f->face = nullptr;
            Debug::LogError("Font: cannot open " + s.file);
            continue;
        }
        font->faces_.push_back(std::move(f));
    }
    return font;
}

// Applies to later Default calls and newly loaded fonts; fonts already built keep their faces.
void Font::SetDefaultCjkRegion(CjkRegion region) { RegionSetting() = static_cast<int>(region); }

Font::CjkRegion Font::defaultCjkRegion() { return static_cast<CjkRegion>(RegionSetting().load()); }

std::shared_ptr<Font> Font::Default() {
    // Creates the library static before chains, so at exit it is destroyed after them. Faces must
    // be closed while FreeType is still running.
    Library();
    static std::mutex mutex;
    // The region value is the array index, so the enum values must stay within 0 to 3.
    static std::shared_ptr<Font> chains[4];
    const int region = RegionSetting().load();
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<Font>& font = chains[region];
    if (!font) font = FromFaces(DefaultFaces(static_cast<CjkRegion>(region)), "Default");
    return font;
}

std::shared_ptr<Font> Font::Load(std::string_view nameOrPath) {
    const std::string n(nameOrPath);
    if (n.empty() || n == "Default" || n == "Arial" || n == "Arial.ttf" || n == "LegacyRuntime.ttf")
        return Default();
    static std::mutex mutex;
    static std::set<std::string> reported;
    // Weak pointers let a font go when its last user drops it; a later Load then opens the file
    // again. While it lives, the same name returns the same font, even after a region change.
    static std::unordered_map<std::string, std::weak_ptr<Font>> loaded;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (auto it = loaded.find(n); it != loaded.end())
            if (auto f = it->second.lock()) return f;
    }
    auto file = AssetPaths::Resolve(n, {".ttf", ".otf", ".ttc"});
    if (!file) {
        std::lock_guard<std::mutex> lock(mutex);
        // Each missing name is logged once, however often it is asked for.
        if (reported.insert(n).second) Debug::LogError("Font: \"" + n + "\" not found, using the default fonts");
        return Default();
    }
    std::vector<FaceFile> specs = {{file->string(), 0}};
    for (const FaceFile& s : DefaultFaces(defaultCjkRegion())) specs.push_back(s);
    auto font = FromFaces(specs, n);
    std::lock_guard<std::mutex> lock(mutex);
    loaded[n] = font;
    return font;
}

// A face holds one size at a time, shared by everything that reads it, so the size must be set
// before each load. Remembering it skips repeated FreeType calls.
bool Font::SetSize(int face, int pixelSize) const {
    Face& f = *faces_[static_cast<size_t>(face)];
    if (f.currentSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    f.currentSize = pixelSize;
    return true;
}

bool Font::HasCharacter(char32_t c) const {
    for (const auto& f : faces_)
        if (FT_Get_Char_Index(f->face, c) != 0) return true;
    return false;
}

// Sizes are clamped to 1 to 1000 before the lookup. Characters that no face has are cached too, so
// the chain is not searched for them again.
const Font::Glyph& Font::GetGlyph(char32_t c, int pixelSize) const {
    pixelSize = std::max(1, std::min(pixelSize, 1000));
    const uint64_t key = Key(c, pixelSize);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    for (int i = 0; i < faceCount(); ++i) {
        FT_Face face = faces_[static_cast<size_t>(i)]->face;
        const FT_UInt index = FT_Get_Char_Index(face, c);
        // A face that lacks the character, or fails to size or load it, is passed over for the
        // next one.
        if (index == 0 || !SetSize(i, pixelSize)) continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        g.found = true;
        g.face = i;
        g.glyphIndex = index;
        // FreeType gives these in 1/64 pixel: an advance of 640 is 10 pixels.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.bearingX = static_cast<float>(slot->metrics.horiBearingX) / 64.0f;
        g.bearingY = static_cast<float>(slot->metrics.horiBearingY) / 64.0f;
        g.width = static_cast<float>(slot->metrics.width) / 64.0f;
        g.height = static_cast<float>(slot->metrics.height) / 64.0f;
        break;
    }
    if (!g.found) {
        // Nothing to draw: keep the text readable with a space-wide gap.
        g.advance = c == U'\t' ? pixelSize * 1.2f : pixelSize * 0.3f;
        // Leaving out the space itself stops the call below from recursing without end when no
        // face has a space glyph.
        if (faceCount() > 0 && c != U' ') {
            const Glyph& space = GetGlyph(U' ', pixelSize);
            if (space.found) g.advance = space.advance;
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

Font::LineMetrics Font::GetLineMetrics(int pixelSize) const {
    pixelSize = std::max(1, std::min(pixelSize, 1000));
    auto it = lines_.find(pixelSize);
    if (it != lines_.end()) return it->second;
    // Estimates for a font without a usable face: size 20 gives 16, -4 and 24. Otherwise face 0
    // alone sets the line metrics, whichever face draws the characters.
    LineMetrics m{pixelSize * 0.8f, -pixelSize * 0.2f, pixelSize * 1.2f};
    if (faceCount() > 0 && SetSize(0, pixelSize)) {
        const FT_Size_Metrics& sm = faces_[0]->face->size->metrics;
        m.ascender = static_cast<float>(sm.ascender) / 64.0f;
        m.descender = static_cast<float>(sm.descender) / 64.0f;
        m.lineHeight = static_cast<float>(sm.height) / 64.0f;
    }
    lines_[pixelSize] = m;
    return m;
}

// A glyph index has meaning only in its own face, so face and glyphIndex must come from the same
// Glyph.
Font::Bitmap Font::RenderGlyph(int face, uint32_t glyphIndex, int pixelSize) const {
    Bitmap b;
    if (face < 0 || face >= faceCount() || !SetSize(face, pixelSize)) return b;
    FT_Face f = faces_[static_cast<size_t>(face)]->face;
    if (FT_Load_Glyph(f, glyphIndex, FT_LOAD_RENDER) != 0) return b;
    const FT_Bitmap& bm = f->glyph->bitmap;
    b.width = static_cast<int>(bm.width);
    b.height = static_cast<int>(bm.rows);
    b.left = f->glyph->bitmap_left;
    b.top = f->glyph->bitmap_top;
    b.coverage.resize(static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
    // Rows in FreeType's buffer are pitch bytes apart, which can be more than the width; the copy
    // is packed tight. With width 5 and pitch 8, pixel (2, 1) moves from byte 10 to byte 7.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.coverage[static_cast<size_t>(y * b.width + x)] = bm.buffer[y * bm.pitch + x];
    return b;
}

}  // namespace engine
