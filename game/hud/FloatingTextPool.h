#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

struct FloatingTextLook;
namespace engine {
class Text;
class Transform;
}  // namespace engine

// The floating combat texts: copies of one template text, placed over a
// world point, rising and fading on unscaled time. A text that has lived
// out its time is switched off and kept for the next one instead of being
// destroyed, so a long fight does not make a copy per hit.
class FloatingTextPool {
public:
    FloatingTextPool() = default;
    FloatingTextPool(const FloatingTextPool&) = delete;
    FloatingTextPool& operator=(const FloatingTextPool&) = delete;

    void SetTemplate(engine::Text* text);
    // Shows `look` over `anchor` (a world point) under `parent`; null
    // without a template.
    engine::Text* Spawn(const FloatingTextLook& look, const engine::Vector3& anchor,
                        engine::Transform* parent);
    // A text whose time is over goes back to the pool.
    void Release(engine::Text* text);

    // Texts showing now, and switched-off copies ready for reuse.
    int live() const;
    int pooled() const;

private:
    engine::Text* Take(engine::Transform* parent);

    // Gone with the pool: a text whose time ends after that is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Ref<engine::Text> template_;
    engine::Color templateColor_;
    std::vector<engine::Ref<engine::Text>> live_;
    std::vector<engine::Ref<engine::Text>> free_;
};
