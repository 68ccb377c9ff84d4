#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The small bar over an AI rider: hidden until the rider is hit, then it
// fades in, drains from the HP before the hit to the HP after it and fades
// out again (blinking out when the rider has no HP left). It sits on a
// follow point above the rider. Its tweens run on game time.
class AIHPBar : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<AIHPBar>& d);

    engine::Ref<engine::Image> hpImage;          // the fill, on the bar's first child
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> followPoint;

    static constexpr float kFade = 0.15f;
    static constexpr float kDrain = 0.6f;
    static constexpr float kShownFor = 2.0f;
    static constexpr int kBlinks = 7;

    void Init(engine::Transform* follow, float initPercentage);
    void Show(float rawPercentage, float newPercentage);

    void Awake() override;
    void LateUpdate() override;
};
