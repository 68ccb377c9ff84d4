#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class CustomButton;
namespace engine {
class Text;
}

// The text dialog with a confirm and an optional cancel button. Its layout
// "UI/Prefabs/MessageBox" loads asynchronously and appears under the root
// canvas; the long text scrolls. Either button runs its callback, then the
// box destroys itself (so a callback may open another box at once).
class MessageBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MessageBox>& d) {
        d.Name("MessageBox").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kPrefabPath = "UI/Prefabs/MessageBox";

    std::function<void()> onConfirm;
    std::function<void()> onCancel;

    static void Create(const std::string& description, std::function<void()> onConfirm,
                       std::function<void()> onCancel, bool showCancel);
    void SetContent(const std::string& description, std::function<void()> onConfirm, std::function<void()> onCancel,
                    bool showCancel);
    void OnClickConfirm();
    void OnClickCancel();

    CustomButton* confirmButton();
    CustomButton* cancelButton();
    engine::Text* descriptionText();

    void Awake() override;

private:
    engine::GameObject* Child(const char* name);
};
