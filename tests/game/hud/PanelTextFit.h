#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"

// Measures every shown text of a panel with the engine's own layout, as it
// is drawn: each must fit its box (no glyph outside it, no word cut in two),
// be drawn at a readable size, have every character in some font, and stay
// clear of the panel's other texts and of pictures that would cut across it.
namespace panel_text_fit {

// The smallest size, in canvas units of the 720 × 1280 reference screen, a
// text may shrink to when it is fitted to its box.
constexpr int kReadableSize = 18;

inline bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == 0x3000 || c == 0x200C || c == 0x200D; }

// Letters of scripts that break lines only between words (not CJK, where any two characters may part).
inline bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return c < 0x2E80 || (c >= 0xFB00 && c <= 0xFEFF);
}

inline std::string NameOf(const engine::Text& t) {
    std::string path = t.gameObject()->name;
    for (const engine::Transform* p = t.transform()->parent(); p && p->parent(); p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

// The box the glyphs cover, in world space (empty when nothing is drawn).
inline bool InkBox(const engine::Text& t, engine::Rect& out) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool any = false;
    for (const engine::TextGlyph& g : t.glyphs()) {
        if (g.face < 0 || IsBlank(g.character)) continue;
        for (const engine::Vector2& p : {g.rect.min(), g.rect.max()}) {
            const engine::Vector3 w = t.transform()->TransformPoint(engine::Vector3(p.x, p.y, 0));
            x0 = std::min(x0, w.x);
            y0 = std::min(y0, w.y);
            x1 = std::max(x1, w.x);
            y1 = std::max(y1, w.y);
        }
        any = true;
    }
    if (any) out = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    return any;
}

// A graphic's rectangle in world space.
inline engine::Rect WorldRect(const engine::Graphic& g) {
    const std::array<engine::Vector3, 4> c = g.rectTransform()->GetWorldCorners();
    return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y));
}

// How far two rectangles overlap on their thinner axis (0 or less: apart).
inline float Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float ox = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float oy = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return std::min(ox, oy);
}

// What is wrong with one text as drawn, "" when nothing.
inline std::string Problem(const engine::Text& t) {
    if (t.text.empty()) return {};
    const auto* rt = t.rectTransform();
    if (!rt) return {};
    const engine::Rect box = rt->rect();
    const int size = t.resolvedFontSize();
    if (size < std::min(kReadableSize, t.fontSize))
        return "shrinks to size " + std::to_string(size) + " to fit";
    const float slackX = 1.0f, slackY = 0.2f * static_cast<float>(size);
    // Lines the box cuts off are never drawn, so measure the whole text too.
    engine::TextGenerationSettings s = t.GetGenerationSettings();
    s.fontSize = size;
    const float needed = engine::TextGenerator::PreferredHeight(t.text, s);
    if (needed > box.height + slackY)
        return "needs " + std::to_string(int(needed)) + " units of height at size " + std::to_string(size) +
               ", its box has " + std::to_string(int(box.height));
    const std::vector<engine::TextGenerator::RichChar> chars = engine::TextGenerator::Parse(t.text, s);
    for (const engine::TextGenerator::RichChar& rc : chars) {
        if (!IsBlank(rc.c) && !s.font->GetGlyph(rc.c, size).found)
            return "has a character no font draws (U+" + std::to_string(uint32_t(rc.c)) + ")";
    }
    // The line of each character as drawn (blanks draw nothing), to find words cut in two.
    const std::vector<engine::TextGlyph>& glyphs = t.glyphs();
    size_t gi = 0;
    int previousLine = -1;
    char32_t previous = 0;
    for (const engine::TextGenerator::RichChar& rc : chars) {
        int line = -1;
        if (gi < glyphs.size() && glyphs[gi].character == rc.c) line = glyphs[gi++].line;
        if (line >= 0 && previousLine >= 0 && line != previousLine && IsWordCharacter(previous) &&
            IsWordCharacter(rc.c))
            return "breaks a word between lines";
        previousLine = line;
        previous = rc.c;
    }
    for (const engine::TextGlyph& g : glyphs) {
        if (IsBlank(g.character)) continue;
        if (g.rect.xMin() < box.xMin() - slackX || g.rect.xMax() > box.xMax() + slackX)
            return "runs out of its box sideways (box " + std::to_string(int(box.width)) + " wide)";
        if (g.rect.yMin() < box.yMin() - slackY || g.rect.yMax() > box.yMax() + slackY)
            return "runs out of its box vertically (box " + std::to_string(int(box.height)) + " high, " +
                   std::to_string(t.lines().size()) + " lines at size " + std::to_string(size) + ")";
    }
    return {};
}

// Every misfit of the texts shown under root, one line each.
inline std::vector<std::string> Misfits(engine::GameObject* root) {
    std::vector<std::string> out;
    std::vector<const engine::Text*> shown;
    for (engine::Text* t : root->GetComponentsInChildren<engine::Text>(false)) {
        if (!t->enabled() || !t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
        shown.push_back(t);
        const std::string why = Problem(*t);
        if (!why.empty()) out.push_back(NameOf(*t) + " \"" + t->text + "\" " + why);
    }
    // Pictures may sit behind a whole text (a plate, a button, a badge) but never cut across one.
    std::vector<const engine::Image*> pictures;
    for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(false))
        if (image->enabled() && image->gameObject()->activeInHierarchy() && image->color.a > 0.01f)
            pictures.push_back(image);
    for (const engine::Text* t : shown) {
        engine::Rect ink;
        if (!InkBox(*t, ink)) continue;
        for (const engine::Image* image : pictures) {
            const engine::Rect r = WorldRect(*image);
            const bool covers = r.xMin() <= ink.xMin() + 1 && r.xMax() >= ink.xMax() - 1 && r.yMin() <= ink.yMin() + 1 &&
                                r.yMax() >= ink.yMax() - 1;
            if (!covers && Overlap(r, ink) > 2.0f)
                out.push_back(NameOf(*t) + " \"" + t->text + "\" is partly covered by the picture " +
                              image->gameObject()->name);
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Rect a;
        if (!InkBox(*shown[i], a)) continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            engine::Rect b;
            if (!InkBox(*shown[j], b)) continue;
            if (Overlap(a, b) > 2.0f)
                out.push_back(NameOf(*shown[i]) + " \"" + shown[i]->text + "\" overlaps " + NameOf(*shown[j]) + " \"" +
                              shown[j]->text + "\"");
        }
    }
    return out;
}

}  // namespace panel_text_fit
