#include "dialogs/MessageBox.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

MessageBox* MessageBox::Create(const std::string& description, std::function<void()> onConfirm,
                               std::function<void()> onCancel, bool showCancel) {
    MessageBox* box = engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    box->mDescription = description;
    box->mOnConfirm = std::move(onConfirm);
    box->mOnCancel = std::move(onCancel);
    box->mShowCancel = showCancel;
    engine::Debug::Log("MessageBox: " + description);
    return box;
}

void MessageBox::OnPressConfirm() {
    if (mOnConfirm) mOnConfirm();
    engine::Object::Destroy(gameObject());
}

void MessageBox::OnPressCancel() {
    if (mOnCancel) mOnCancel();
    engine::Object::Destroy(gameObject());
}
