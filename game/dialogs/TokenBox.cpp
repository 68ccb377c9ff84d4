/*
 * Keeps one currency bar reachable through a shared reference that Create fills and OnDestroy
 * clears. The icons are plain child objects found again by name, so the names given in Create and
 * those in the icon getters have to match.
 */
#include "dialogs/TokenBox.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace {
engine::Ref<TokenBox>& Live() {
    static engine::Ref<TokenBox> live;
    return live;
}
}  // namespace

TokenBox* TokenBox::Create(engine::Transform* parent) {
    // While a bar lives, `parent` is ignored and the bar stays where it is.
    if (TokenBox* live = Live().get()) return live;
    engine::GameObject* go = engine::GameObject::Create("TokenBox", parent);
    for (const char* icon : {"coinIcon", "gemIcon", "flagIcon"}) engine::GameObject::Create(icon, go->transform());
    TokenBox* box = go->AddComponent<TokenBox>();
    Live() = box;
    engine::Debug::Log("TokenBox: currency bar created");
    return box;
}

TokenBox* TokenBox::instance() { return Live().get(); }

void TokenBox::Show() { visible_ = true; }
void TokenBox::Hide() { visible_ = false; }

// Looks at direct children only and gives null when none has the name.
engine::Transform* TokenBox::Child(const char* name) const {
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name == name) return child;
    return nullptr;
}

engine::Transform* TokenBox::cccoinIconTransform() const { return Child("coinIcon"); }
engine::Transform* TokenBox::ccgemIconTransform() const { return Child("gemIcon"); }
engine::Transform* TokenBox::ccflagIconTransform() const { return Child("flagIcon"); }

void TokenBox::OnDestroy() {
    // Another TokenBox being destroyed must not clear the reference to the live one.
    if (Live().get() == this) Live() = nullptr;
}
