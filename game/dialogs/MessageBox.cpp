/*
 * Builds a text dialog from a layout that loads asynchronously. Create starts the load; on
 * completion its callback instantiates the layout, adds the component and passes the text and
 * callbacks to SetContent. The parts are looked up by object name at each use, and a missing one
 * is skipped.
 */
#include "dialogs/MessageBox.h"

#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"

void MessageBox::Create(const std::string& description, std::function<void()> onConfirm,
                        std::function<void()> onCancel, bool showCancel) {
    auto load = OrukUtils::GetTempHandle(kPrefabPath);
    // Everything is captured by value, because the caller's arguments may be gone when the load
    // completes.
    load->Completed([description, onConfirm = std::move(onConfirm), onCancel = std::move(onCancel),
                     showCancel](engine::PrefabLoad& op) {
        if (!op.result) {
            engine::Debug::LogError(std::string("MessageBox: no layout \"") + kPrefabPath + "\"");
            return;
        }
        engine::Canvas* root = OrukUtils::RootCanvas();
        // Without a root canvas the box is created with no parent.
        engine::GameObject* go = engine::Instantiate(op.result, root ? root->transform() : nullptr);
        if (!go) return;
        MessageBox* box = go->AddComponent<MessageBox>();
        box->SetContent(description, onConfirm, onCancel, showCancel);
    });
}

engine::GameObject* MessageBox::Child(const char* name) {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

CustomButton* MessageBox::confirmButton() {
    engine::GameObject* go = Child("confirm");
    return go ? go->GetComponent<CustomButton>() : nullptr;
}

CustomButton* MessageBox::cancelButton() {
    engine::GameObject* go = Child("cancel");
    return go ? go->GetComponent<CustomButton>() : nullptr;
}

engine::Text* MessageBox::descriptionText() {
    engine::GameObject* go = Child("Text");
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

void MessageBox::Awake() {
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(false)) {
        const std::string& name = text->gameObject()->name;
        // The object's whole name is the key, "@" included: an object named "@ok" shows what
        // GetText("@ok") returns.
        if (!name.empty() && name[0] == '@') text->text = GameManager::GetText(name);
    }
    if (CustomButton* confirm = confirmButton()) confirm->onClick.Add(this, [this] { OnClickConfirm(); });
    if (CustomButton* cancel = cancelButton()) cancel->onClick.Add(this, [this] { OnClickCancel(); });
}

// A further call replaces both callbacks, even by empty ones, and can show the cancel button again
// as well as hide it.
void MessageBox::SetContent(const std::string& description, std::function<void()> confirm,
                            std::function<void()> cancel, bool showCancel) {
    if (engine::Text* text = descriptionText()) text->text = description;
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    if (engine::GameObject* go = Child("cancel")) go->SetActive(showCancel);
}

// An empty callback just closes the box. Destroy comes last because the callback is stored in this
// object.
void MessageBox::OnClickConfirm() {
    if (onConfirm) onConfirm();
    engine::Object::Destroy(gameObject());
}

void MessageBox::OnClickCancel() {
    if (onCancel) onCancel();
    engine::Object::Destroy(gameObject());
}
