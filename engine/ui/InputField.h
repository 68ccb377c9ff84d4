#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

// A one-line (or multi-line) text box. Pressing it starts editing; while it
// is selected the typed text of each frame (Input::inputString) is added,
// "\b" deletes the last character and a line break ends editing (single
// line). characterLimit counts characters, not bytes; contentType filters
// what may be typed. The text component shows the text (as asterisks for
// passwords and pins), the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    char asteriskChar = '*';
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Validated and cut to the limit; raises onValueChanged when it changed.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Applies typed text as if it came from the keyboard this frame.
    void ProcessTyping(const std::string& typed);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    static void Declare(ComponentDecl<InputField>& d);

private:
    void Set(const std::string& value, bool notify);
    bool Accepts(char32_t c, const std::u32string& current) const;
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
