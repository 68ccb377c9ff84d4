#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class RectTransform;
class Text;

// A button showing the chosen option; pressing it opens a list built from
// `templateRect` (an inactive child holding one Toggle item with a Text),
// one item per option. Choosing an item sets `value` and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<RectTransform> templateRect;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return list_.get() != nullptr; }
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    static void Declare(ComponentDecl<Dropdown>& d);

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
};

}  // namespace engine
