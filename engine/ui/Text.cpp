/*
 * Turns the fields and rectangle of a Text into laid-out glyphs, and those into mesh quads.
 * Queries for glyphs, lines or the resolved size pass through Generate, which keeps the last
 * layout while text and settings compare equal and otherwise has the TextGenerator lay out again,
 * after a size search when best fit is on. The preferred sizes bypass that cache and measure from
 * the current fields. Changing a field notifies nothing here, so the comparison in Generate is
 * what keeps glyphs current.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

// The cache members keep their defaults, so cached_ is false and a copy does its own layout on the
// first query. A field added to the class must be added here too, or copies get its default value.
Text::Text(const Text& other)
    : Graphic(other),
      ILayoutElement(other),
      text(other.text),
      font(other.font),
      fontSize(other.fontSize),
      fontStyle(other.fontStyle),
      lineSpacing(other.lineSpacing),
      supportRichText(other.supportRichText),
      alignment(other.alignment),
      alignByGeometry(other.alignByGeometry),
      horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow),
      resizeTextForBestFit(other.resizeTextForBestFit),
      resizeTextMinSize(other.resizeTextMinSize),
      resizeTextMaxSize(other.resizeTextMaxSize) {}

TextGenerationSettings Text::GetGenerationSettings() const {
    TextGenerationSettings s;
    s.font = font ? font : Font::Default();
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.color = color;
    if (const RectTransform* rt = rectTransform()) s.bounds = rt->rect();
    return s;
}

const TextGenerator& Text::Generate() const {
    TextGenerationSettings s = GetGenerationSettings();
    // Best fit does not take this shortcut: each query searches again and refills generator_, so
    // references obtained earlier from glyphs() or lines() see their contents replaced.
    if (cached_ && cachedText_ == text && cachedSettings_ == s && !resizeTextForBestFit) return generator_;
    cachedSettings_ = s;
    cachedText_ = text;
    cached_ = true;
    bestFitSize_ = fontSize;
    if (resizeTextForBestFit) {
        // The largest size in range that fits the rectangle.
        int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize), best = lo;
        // Binary search, relying on smaller sizes fitting whenever a larger one does. For 10 to 40
        // the first try is 25, then 33 if it fits or 17 if not. When no size fits, best stays at
        // the lower bound.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            s.fontSize = mid;
            // Populate reports lines that do not fit only under Truncate; with Overflow every size
            // would seem to fit.
            s.verticalOverflow = VerticalWrapMode::Truncate;
            generator_.Populate(text, s);
            bool fits = generator_.fitsVertically();
            // Unwrapped lines may run past the sides, which Populate does not check, so their
            // width is measured separately.
            if (s.horizontalOverflow == HorizontalWrapMode::Overflow)
                fits = fits && TextGenerator::PreferredWidth(text, s) <= s.bounds.width + 0.01f;
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // Undoes the Truncate forced for the trials, so the final layout follows the component's
        // own overflow mode.
        s = cachedSettings_;
        s.fontSize = best;
        bestFitSize_ = best;
    }
    generator_.Populate(text, s);
    return generator_;
}

int Text::resolvedFontSize() const {
    // Called for its side effect: the layout sets bestFitSize_.
    Generate();
    return bestFitSize_;
}

const std::vector<TextGlyph>& Text::glyphs() const { return Generate().glyphs(); }
const std::vector<TextLine>& Text::lines() const { return Generate().lines(); }

float Text::preferredWidth() const { return TextGenerator::PreferredWidth(text, GetGenerationSettings()); }

float Text::preferredHeight() const { return TextGenerator::PreferredHeight(text, GetGenerationSettings()); }

void Text::OnPopulateMesh(VertexHelper& vh) const {
    const auto& gl = glyphs();
    for (size_t i = 0; i < gl.size(); ++i) {
        const TextGlyph& g = gl[i];
        Color c = g.color;
        vh.AddQuad(g.rect.min(), g.rect.max(), Color32(c), Vector2(0, 0), Vector2(1, 1), static_cast<int32_t>(i));
    }
}

void Text::Declare(ComponentDecl<Text>& d) {
    static const EnumNames<FontStyle> styles = {{"Normal", FontStyle::Normal},
                                                {"Bold", FontStyle::Bold},
                                                {"Italic", FontStyle::Italic},
                                                {"BoldAndItalic", FontStyle::BoldAndItalic}};
    static const EnumNames<HorizontalWrapMode> horizontal = {{"Wrap", HorizontalWrapMode::Wrap},
                                                             {"Overflow", HorizontalWrapMode::Overflow}};
    static const EnumNames<VerticalWrapMode> vertical = {{"Truncate", VerticalWrapMode::Truncate},
                                                         {"Overflow", VerticalWrapMode::Overflow}};
    d.Name("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Asset("font", &Text::font, [](const std::string& path) { return Font::Load(path); })
        .Field("fontSize", &Text::fontSize)
        .Enum("fontStyle", &Text::fontStyle, styles)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Alias("richText", "supportRichText")
        .Enum("alignment", &Text::alignment, TextAnchorNames())
        .Field("alignByGeometry", &Text::alignByGeometry)
        .Enum("horizontalOverflow", &Text::horizontalOverflow, horizontal)
        .Enum("verticalOverflow", &Text::verticalOverflow, vertical)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

}  // namespace engine
