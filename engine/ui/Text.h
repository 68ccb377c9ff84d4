#pragma once
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A text drawn from the glyphs of a font chain, laid out in its rectangle.
// Every field can be changed at any time; sizes and glyphs are measured
// again on the next query (preferredWidth right after setting `text` gives
// the new width). Each glyph is one quad of the mesh whose vertices carry
// the glyph's index in glyphs(); mesh effects run after.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text();
    Text(const Text& other);

    std::string text;
    std::shared_ptr<Font> font;  // the default chain when empty
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Width of the longest line unwrapped; height of the lines wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // The laid-out glyphs and lines for the current rectangle.
    const std::vector<TextGlyph>& glyphs() const;
    const std::vector<TextLine>& lines() const;
    // The size used after best fit (fontSize without it).
    int resolvedFontSize() const;

    TextGenerationSettings GetGenerationSettings() const;
    static void Declare(ComponentDecl<Text>& d);

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    const TextGenerator& Generate() const;

    mutable TextGenerator generator_;
    mutable TextGenerationSettings cachedSettings_;
    mutable std::string cachedText_;
    mutable bool cached_ = false;
    mutable int bestFitSize_ = 0;
};

}  // namespace engine
