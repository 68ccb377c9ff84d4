#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The settings page with its user-agreement, privacy and version entries.
class SettingPage : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SettingPage>& d) {
        d.Name("SettingPage").Base<engine::MonoBehaviour>();
    }

    static SettingPage* Create(engine::Transform* parent, std::function<void()> closeCallback);

    // The agreement and privacy entries are the studio's own on its own channels.
    bool showsOwnAgreements() const;
    // The version label reacts to taps only in a development build with the
    // remote switch "cheating" on.
    bool versionLabelReactsToTaps() const;

    void Close();

private:
    std::function<void()> closeCallback_;
};
