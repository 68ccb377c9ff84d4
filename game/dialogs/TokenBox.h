#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The currency bar with its coin, gem and flag icons.
class TokenBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<TokenBox>& d) {
        d.Name("TokenBox").Base<engine::MonoBehaviour>();
    }

    // The live bar, or a new one under `parent`.
    static TokenBox* Create(engine::Transform* parent);
    static TokenBox* instance();

    void Show();
    void Hide();
    bool visible() const { return visible_; }

    engine::Transform* cccoinIconTransform() const;
    engine::Transform* ccgemIconTransform() const;
    engine::Transform* ccflagIconTransform() const;

    void OnDestroy() override;

private:
    engine::Transform* Child(const char* name) const;
    bool visible_ = true;
};
