#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// A message with confirm and (optionally) cancel. Without the UI layer it
// logs the message; the buttons are OnPressConfirm / OnPressCancel.
class MessageBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MessageBox>& d) { d.Name("MessageBox").Base<engine::MonoBehaviour>(); }

    static MessageBox* Create(const std::string& description, std::function<void()> onConfirm,
                              std::function<void()> onCancel, bool showCancel);

    const std::string& description() const { return mDescription; }
    bool showCancel() const { return mShowCancel; }
    void OnPressConfirm();
    void OnPressCancel();

private:
    std::string mDescription;
    std::function<void()> mOnConfirm;
    std::function<void()> mOnCancel;
    bool mShowCancel = false;
};
