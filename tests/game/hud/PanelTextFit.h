#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"

// Measures every shown text of a panel with the engine's own layout, as it
// is drawn: each must fit its box (no glyph outside it), be drawn at a
// readable size, have every character in some font, and stay clear of the
// panel's other texts.
namespace panel_text_fit {

// The smallest size, in canvas units of the 720 × 1280 reference screen, a
// text may shrink to when it is fitted to its box.
constexpr int kReadableSize = 18;

inline bool IsBlank(char32_t c) { return c == ' ' || c == '\n' || c == '\t' || c == 0x3000 || c == 0x200C || c == 0x200D; }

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
    for (const engine::TextGlyph& g : t.glyphs()) {
        if (IsBlank(g.character)) continue;
        if (g.face < 0) return "has a character no font draws (U+" + std::to_string(uint32_t(g.character)) + ")";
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
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Rect a;
        if (!InkBox(*shown[i], a)) continue;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            engine::Rect b;
            if (!InkBox(*shown[j], b)) continue;
            const float ox = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
            const float oy = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
            if (ox > 2.0f && oy > 2.0f)
                out.push_back(NameOf(*shown[i]) + " \"" + shown[i]->text + "\" overlaps " + NameOf(*shown[j]) + " \"" +
                              shown[j]->text + "\"");
        }
    }
    return out;
}

}  // namespace panel_text_fit
