/*
 * Measures and draws text with the fonts installed on the machine, so most checks compare one
 * measurement with another or allow a margin instead of fixing exact pixels. A test makes a label,
 * changes its fields, and reads the widths, lines, glyphs or mesh straight away; no frame is run
 * in between, so those readings must follow the fields. The default font's region is shared beyond
 * a single test and is put back by the test that changes it.
 */
#include "UiTestFixture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

class TextMeasureTest : public UiTest {
protected:
    // The default box is wide enough that the short texts stay on one line. A call makes a new
    // canvas as well, so labels from earlier calls in the same test remain in the scene.
    Text* MakeText(const std::string& s, int size = 20, Vector2 box = {1000, 500}) {
        Canvas* canvas = MakeCanvas();
        auto* t = MakeRect("Label", canvas->transform(), box)->gameObject()->AddComponent<Text>();
        t->fontSize = size;
        t->text = s;
        return t;
    }
};

// Underlines the text by adding one quad under its first line.
class Underline : public BaseMeshEffect {
public:
    // Works from the laid-out lines of the Text on the same object and leaves the mesh alone if
    // there are none. The bar is 2 high, from 3 to 1 below the baseline, and centred on x = 0, so
    // it fits a line that is centred there too.
    void ModifyMesh(VertexHelper& vh) override {
        auto* text = GetComponent<Text>();
        if (!text || text->lines().empty()) return;
        const TextLine& l = text->lines().front();
        vh.AddQuad(Vector2(-l.width / 2, l.baseline - 3), Vector2(l.width / 2, l.baseline - 1),
                   Color32{255, 255, 255, 255}, Vector2(0, 0), Vector2(1, 1));
    }
};

TEST_F(TextMeasureTest, AsciiWidthsComeFromRealGlyphMetrics) {
    // Stops the test here, as no width below would mean anything without a font face.
    ASSERT_GT(Font::Default()->faceCount(), 0) << "the Noto and DejaVu fonts are installed by scripts/install-deps.sh";
    Text* t = MakeText("W");
    const float w = t->preferredWidth();
    t->text = "i";
    const float i = t->preferredWidth();
    EXPECT_GT(w, i * 1.8f);  // proportional, not a fixed advance
    t->text = "Wi";
    // The width is the plain sum of both advances, with no kerning between the pair.
    EXPECT_NEAR(t->preferredWidth(), w + i, 0.01f);
    t->text = "Wi\nW";  // the longest line counts
    EXPECT_NEAR(t->preferredWidth(), w + i, 0.01f);
    const float twoLines = t->preferredHeight();
    t->text = "W";
    EXPECT_NEAR(t->preferredHeight() * 2, twoLines, 0.01f);
    t->fontSize = 40;
    EXPECT_GT(t->preferredWidth(), w * 1.8f);
    // One line at size 40 is about as high as two lines at size 20; the 0.9 leaves room for
    // rounding.
    EXPECT_GT(t->preferredHeight(), twoLines * 0.9f);
}

TEST_F(TextMeasureTest, ChineseCyrillicAndArabicComeFromTheFallbackFaces) {
    Text* t = MakeText("金币");
    const Font& font = *Font::Default();
    const Font::Glyph& g = font.GetGlyph(U'金', 20);
    ASSERT_TRUE(g.found);
    EXPECT_NE(font.faceFile(g.face).find("CJK"), std::string::npos);
    // Two characters at size 20 make 40.
    EXPECT_NEAR(t->preferredWidth(), 40.0f, 1.0f);  // ideographs are one em wide
    EXPECT_EQ(t->glyphs().size(), 2u);
    for (const char* s : {"Привет", "سلام", "こんにちは", "안녕", "體驗"}) {
        t->text = s;
        EXPECT_GT(t->preferredWidth(), 10.0f) << s;
        // A face index of zero or more shows that some face was chosen for the glyph.
        for (const TextGlyph& tg : t->glyphs()) EXPECT_GE(tg.face, 0) << s;
    }
}

// 直 and 骨 are drawn one way in Simplified Chinese and another way in each
// of the other regions; the default chain draws the game language's forms.
TEST_F(TextMeasureTest, EachCjkRegionDrawsItsOwnFormsOfSharedCharacters) {
    // Returns the glyph's rendered pixels, so two fonts can be compared by what they draw. The
    // checks on the way make sure a real CJK glyph is compared and not the box for a missing one.
    auto drawn = [](char32_t c) {
        const Font& font = *Font::Default();
        const Font::Glyph& g = font.GetGlyph(c, 48);
        EXPECT_TRUE(g.found);
        EXPECT_NE(font.faceFile(g.face).find("CJK"), std::string::npos);
        return font.RenderGlyph(g.face, g.glyphIndex, 48).coverage;
    };
    // The region is static state that outlives this test. The checks that follow are EXPECTs,
    // which carry on after a failure, so the restoring call at the end is still reached.
    const Font::CjkRegion before = Font::defaultCjkRegion();
    Font::SetDefaultCjkRegion(Font::CjkRegion::SimplifiedChinese);
    // Holding the pointer keeps this font alive, so another one can't turn up at the same address
    // and pass for it.
    const std::shared_ptr<Font> simplified = Font::Default();
    const auto zhi = drawn(U'直'), gu = drawn(U'骨');
    struct Case {
        Font::CjkRegion region;
        char32_t character;
    };
    // A region is paired with a character whose shape differs from the Simplified one there, and
    // is compared with the drawing of that same character, zhi or gu.
    for (const Case& c : {Case{Font::CjkRegion::TraditionalChinese, U'骨'}, Case{Font::CjkRegion::Japanese, U'直'},
                          Case{Font::CjkRegion::Korean, U'直'}}) {
        Font::SetDefaultCjkRegion(c.region);
        EXPECT_NE(Font::Default(), simplified);
        EXPECT_NE(drawn(c.character), c.character == U'直' ? zhi : gu) << int(c.region);
    }
    Font::SetDefaultCjkRegion(Font::CjkRegion::SimplifiedChinese);
    EXPECT_EQ(Font::Default(), simplified);  // one chain per region, kept
    EXPECT_EQ(drawn(U'直'), zhi);
    Font::SetDefaultCjkRegion(before);
}

// Marks drawn after their letter (as right-to-left texts are given, and
// decomposed accents) sit over that letter, not over the next one.
TEST_F(TextMeasureTest, MarksSitCentredOnTheLetterBeforeThem) {
    struct Case {
        const char* name;
        const char* text;  // letter, mark, another letter
    };
    // The bytes are UTF-8, two for each character outside ASCII. The closing x is no hex digit, so
    // it ends the \x81 before it; a letter from a to f would be read as part of that number.
    for (const Case& c : {Case{"Arabic fathatan on ra", "\xD8\xB1\xD9\x8B\xD9\x83"},
                          Case{"Arabic shadda on lam", "\xD9\x84\xD9\x91\xD9\x87"},
                          Case{"acute on e", "e\xCC\x81x"}}) {
        SCOPED_TRACE(c.name);
        Text* t = MakeText(c.text);
        const auto& g = t->glyphs();
        // Three glyphs are needed before the indexing below: the mark must remain a glyph of its
        // own and not be merged into its letter.
        ASSERT_EQ(g.size(), 3u);
        EXPECT_NEAR(g[1].rect.center().x, g[0].rect.center().x, 1.5f);
        // The mark's right edge has to stay left of the middle of the next letter, which fails if
        // it is drawn over that one.
        EXPECT_LT(g[1].rect.xMax(), g[2].rect.xMin() + g[2].rect.width * 0.5f);
    }
}

TEST_F(TextMeasureTest, RichTextSizeAndColourTags) {
    Text* t = MakeText("Gold");
    const float plain = t->preferredWidth();
    t->text = "<size=40>Gold</size>";
    // 40 is twice the label's size of 20, so the tagged word is twice as wide; the margin of 2
    // allows for rounding in the advances.
    EXPECT_NEAR(t->preferredWidth(), 2 * plain, 2.0f);
    EXPECT_GT(t->preferredHeight(), t->fontSize * 1.5f);
    t->text = "<color=#FF0000>Go</color>ld";
    EXPECT_NEAR(t->preferredWidth(), plain, 0.01f);
    // The tags themselves leave no glyphs. The first letter is red, and the last, after the
    // closing tag, has the label's own colour again.
    ASSERT_EQ(t->glyphs().size(), 4u);
    EXPECT_EQ(t->glyphs()[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(t->glyphs()[3].color, t->color);
    t->text = "<b>Go</b><i>ld</i>";
    EXPECT_NEAR(t->preferredWidth(), plain, 0.01f);
    // Unknown or broken tags stay as text; with rich text off every tag does.
    t->text = "<wave>Gold";
    EXPECT_GT(t->preferredWidth(), plain + 10);
    t->text = "<size=40>Gold</size>";
    t->supportRichText = false;
    // 20 characters are now drawn where there were 4.
    EXPECT_GT(t->preferredWidth(), plain * 3);
}

TEST_F(TextMeasureTest, WrapsAtWordsAlignsAndTruncates) {
    Text* t = MakeText("one two three four five six", 20, {120, 500});
    const size_t lines = t->lines().size();
    EXPECT_GE(lines, 3u);
    EXPECT_NEAR(t->preferredHeight(), lines * t->lines()[0].height, 0.01f);
    for (const TextLine& l : t->lines()) EXPECT_LE(l.width, 120.0f);
    // Ideographs break between any two characters.
    t->text = "一二三四五六七八九十";
    // Ten ideographs of 20 need 200, so a box of 120 takes six on the first line and four on the
    // second.
    EXPECT_EQ(t->lines().size(), 2u);
    // Truncation keeps whole lines only.
    t->text = "one two three four five six";
    auto* rt = t->rectTransform();
    // The height is read while the box is still tall, then the box is cut to one and a half lines;
    // the half line must not show.
    rt->SetSizeDelta({120, t->lines()[0].height * 1.5f});
    EXPECT_EQ(t->lines().size(), 1u);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t->lines().size(), lines);
    // Right alignment puts the line's end at the right edge.
    t->text = "ab";
    t->alignment = TextAnchor::UpperRight;
    const TextLine& l = t->lines().front();
    // The line starts its own width left of the box's edge. The first glyph may lie from 1 left to
    // 5 right of that start, because its drawn rectangle differs from its advance.
    EXPECT_NEAR(rt->rect().xMax() - l.width, t->glyphs().front().rect.x - 2.0f, 3.0f);
    // Best fit picks the largest size that fits.
    t->text = "Best fit";
    rt->SetSizeDelta({400, 60});
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 80;
    const int best = t->resolvedFontSize();
    // Above the label's own 20 and below the maximum of 80, so the size was really searched for
    // and is not just one of the values set.
    EXPECT_GT(best, 20);
    EXPECT_LT(best, 80);
}

TEST_F(TextMeasureTest, EffectsAndMeshModifiersChangeTheVertices) {
    Text* t = MakeText("ab");
    const size_t base = t->GenerateMesh().vertices.size();
    // Four vertices for each of the two letters.
    EXPECT_EQ(base, 8u);
    for (const UIVertex& v : t->GenerateMesh().vertices) EXPECT_GE(v.glyph, 0);
    auto* shadow = t->gameObject()->AddComponent<Shadow>();
    UiMesh m = t->GenerateMesh();
    ASSERT_EQ(m.vertices.size(), 2 * base);
    // The shadow's copy fills the first half of the vertices and the original the second, so index
    // 0 and index base are the same corner, one unit apart.
    EXPECT_NEAR(m.vertices[0].position.x - m.vertices[base].position.x, 1.0f, 1e-4f);
    EXPECT_EQ(m.vertices[0].color.a, 128);
    // A disabled effect is skipped, so the outline below is counted from the plain 8 again.
    shadow->SetEnabled(false);
    EXPECT_EQ(t->GenerateMesh().vertices.size(), base);
    t->gameObject()->AddComponent<Outline>();
    // Four shifted copies and the original: 5 x 8 = 40.
    EXPECT_EQ(t->GenerateMesh().vertices.size(), 5 * base);
    t->gameObject()->AddComponent<Underline>();
    m = t->GenerateMesh();
    // Effects run in the order they were added, so the underline comes after the outline and is
    // not copied: 40 + 4 = 44. The other way round it would be 5 x (8 + 4) = 60.
    ASSERT_EQ(m.vertices.size(), 5 * base + 4);
    EXPECT_EQ(m.vertices.back().glyph, -1);
    EXPECT_EQ(m.indices.size() % 3, 0u);
}

}  // namespace
}  // namespace uitest
