/*
 * Keeps a chosen index into a list of options, shows that option in a caption, and opens a pop-up
 * list to pick another. Show clones the template once for the list and its Toggle once per option;
 * the listener on each clone calls SetValue and then Hide. list_ refers to the open list and is
 * what tells open from closed. Items are built only in Show, so later option changes do not reach
 * an open list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/SpriteField.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Stores the value and updates the caption before the event, so listeners already see the new
// choice. With three options, 7 becomes 2 and -1 becomes 0. Setting the current value again
// refreshes the caption but sends no event.
void Dropdown::Set(int v, bool notify) {
    // Without options the upper bound would be -1, so 0 is stored instead.
    if (options.empty())
        v = 0;
    else
        v = Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// Goes back to index 0 without calling onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // value_ may lie outside options, as both can be set without going through Set; the caption is
    // then blank.
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (isExpanded() || !IsActive() || !IsInteractable()) return;
    RectTransform* tmpl = templateRect.get();
    if (!tmpl) {
        Debug::LogError("Dropdown " + name + ": no list template");
        return;
    }
    tmpl->gameObject()->SetActive(false);
    GameObject* copy = Instantiate(tmpl->gameObject(), transform());
    if (!copy) return;
    copy->name = "Dropdown List";
    copy->SetActive(true);
    Toggle* item = copy->GetComponentInChildren<Toggle>(true);
    if (!item) {
        Debug::LogError("Dropdown " + name + ": the template has no Toggle item");
        Object::Destroy(copy);
        return;
    }
    Transform* content = item->transform()->parent();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* go = Instantiate(item->gameObject(), content);
        go->name = "Item " + std::to_string(i) + ": " + options[i].text;
        go->SetActive(true);
        if (Text* t = go->GetComponentInChildren<Text>(true)) t->text = options[i].text;
        Toggle* toggle = go->GetComponent<Toggle>();
        // Marked before the listener is added and without an event, so building the list neither
        // picks an option nor closes it.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The flag is ignored: a toggle being switched off also closes the list, and for the
        // current item SetValue sends no event because the index is unchanged.
        toggle->onValueChanged.AddListener(this, [this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
    // Hidden only after the clones are made, so the pattern is not shown as an extra entry.
    item->gameObject()->SetActive(false);
    list_ = copy;
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    // Cleared at once, so isExpanded() is false whenever the object itself goes away.
    list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (RectTransform* t = templateRect.get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::Start() {
    if (RectTransform* t = templateRect.get()) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Declare(ComponentDecl<Dropdown>& d) {
    d.Name("Dropdown")
        .Base<Selectable>()
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("template", &Dropdown::templateRect)
        // Each option is its text or {"text": .., "image": sprite path}.
        .Custom(
            "options",
            [](Dropdown& dd, const Json& list, PrefabReader& reader) {
                if (!list.is_array()) return false;
                dd.options.clear();
                for (const Json& o : list) {
                    OptionData option;
                    if (o.is_string()) {
                        option.text = o.get<std::string>();
                    } else if (o.is_object()) {
                        if (o.contains("text")) FieldCodec<std::string>::Read(o["text"], option.text, reader);
                        if (o.contains("image")) FieldCodec<std::shared_ptr<Sprite>>::Read(o["image"], option.image, reader);
                    } else {
                        // Skipped entries take no index: in ["A", 5, "B"] option B gets index 1.
                        continue;
                    }
                    dd.options.push_back(option);
                }
                return true;
            },
            [](const Dropdown& dd, const FieldText&) {
                std::vector<std::string> texts;
                for (const OptionData& o : dd.options) texts.push_back(FieldText::Quoted(o.text));
                return FieldText::List(texts);
            })
        .Field("value", &Dropdown::value_);
}

}  // namespace engine
