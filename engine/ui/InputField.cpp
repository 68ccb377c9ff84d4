/*
 * Edits a UTF-8 string under a content filter and a length limit and mirrors it in a label.
 * SetText and ProcessTyping both end in Set, which filters with Accepts, stores the result in
 * text_, refreshes the label and may raise onValueChanged. The work is done on decoded code
 * points, so deleting or counting a character does not depend on its bytes. focused_ gates typing:
 * a left click or a submit turns it on, while a line break, a second submit or a deselection turns
 * it off and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

namespace {
// The lead byte tells the length and each following byte carries six bits: U+00E9 becomes C3 A9.
std::string EncodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
std::u32string Decode(const std::string& s) {
    const auto v = TextGenerator::DecodeUtf8(s);
    return std::u32string(v.begin(), v.end());
}
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
}  // namespace

// cur is the text accepted so far, which makes the rules depend on position: a minus sign passes
// only at the front and a decimal point only once. As an integer, "1-5" therefore becomes "15".
bool InputField::Accepts(char32_t c, const std::u32string& cur) const {
    // Line breaks are settled by lineType before the content type is looked at, so Set drops them
    // in the other two modes.
    if (c == U'\n' || c == U'\r') return lineType == LineType::MultiLineNewline;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && cur.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && cur.empty()) ||
                   (c == U'.' && cur.find(U'.') == std::u32string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) || std::u32string(U"@.!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string::npos;
        case ContentType::Name:
            return c >= 0x20;
        default:
            return c >= 0x20 || c == U'\t';
    }
}

void InputField::Set(const std::string& value, bool notify) {
    std::u32string accepted;
    for (char32_t c : Decode(value)) {
        // The limit counts accepted characters, so rejected ones use up no room: "a12b34" as an
        // integer with limit 3 gives "123".
        if (characterLimit > 0 && static_cast<int>(accepted.size()) >= characterLimit) break;
        if (Accepts(c, accepted)) accepted.push_back(c);
    }
    std::string result = EncodeUtf8(accepted);
    // The label is refreshed even for equal text, since its settings may have changed, but no
    // event is raised.
    if (result == text_) {
        UpdateLabel();
        return;
    }
    // Text and label are both up to date before listeners run.
    text_ = std::move(result);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            t->text = std::string(Decode(text_).size(), asteriskChar);
        else
            t->text = text_;
    }
    // The placeholder is enabled only while the text is empty.
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (readOnly || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

// The early return gives one onEndEdit per edit: a deselection after a line break raises no second
// one. focused_ is cleared before the event, so a listener calling back in here returns at once.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

// Works on a local copy and commits it with one Set, so a batch raises at most one onValueChanged:
// typing "ab\bc" into an empty field gives "ac" in one step.
void InputField::ProcessTyping(const std::string& typed) {
    if (!focused_ || readOnly) return;
    std::u32string cur = Decode(text_);
    for (char32_t c : Decode(typed)) {
        if (c == U'\b') {
            if (!cur.empty()) cur.pop_back();
            continue;
        }
        // The text is stored before editing ends, so onEndEdit carries it. Characters after the
        // line break are dropped.
        if ((c == U'\n' || c == U'\r') && lineType != LineType::MultiLineNewline) {
            Set(EncodeUtf8(cur), true);
            DeactivateInputField();
            return;
        }
        // Skips the character instead of stopping, so a later backspace or line break still
        // counts: with limit 2, "abc\bd" gives "ad".
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) continue;
        if (Accepts(c, cur)) cur.push_back(c);
    }
    Set(EncodeUtf8(cur), true);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_ || !Engine::Current()) return;
    const std::string typed = Input::inputString();
    if (!typed.empty()) ProcessTyping(typed);
}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_)
        DeactivateInputField();
    else
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

// A text loaded through the declared field has not passed through Set, so the label is brought up
// to date here.
void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// "text" is bound to text_ itself, not to SetText.
void InputField::Declare(ComponentDecl<InputField>& d) {
    static const EnumNames<ContentType> contentTypes = {{"Standard", ContentType::Standard},
                                                        {"Autocorrected", ContentType::Autocorrected},
                                                        {"IntegerNumber", ContentType::IntegerNumber},
                                                        {"DecimalNumber", ContentType::DecimalNumber},
                                                        {"Alphanumeric", ContentType::Alphanumeric},
                                                        {"Name", ContentType::Name},
                                                        {"EmailAddress", ContentType::EmailAddress},
                                                        {"Password", ContentType::Password},
                                                        {"Pin", ContentType::Pin},
                                                        {"Custom", ContentType::Custom}};
    static const EnumNames<LineType> lineTypes = {{"SingleLine", LineType::SingleLine},
                                                  {"MultiLineSubmit", LineType::MultiLineSubmit},
                                                  {"MultiLineNewline", LineType::MultiLineNewline}};
    d.Name("InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Enum("contentType", &InputField::contentType, contentTypes)
        .Enum("lineType", &InputField::lineType, lineTypes)
        .Field("readOnly", &InputField::readOnly)
        .Field("text", &InputField::text_);
}

}  // namespace engine
