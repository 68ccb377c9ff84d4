#pragma once

namespace engine::tween {

// Easing curves. Every curve maps 0 to exactly 0 and 1 to exactly 1; Back and
// Elastic overshoot in between. A tween that sets no ease uses OutQuad, a
// sequence uses Linear for its own timeline.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1] (values outside are clamped first).
float EvaluateEase(Ease ease, float t);

// "OutQuad" etc. for logs and test names.
const char* EaseName(Ease ease);

}  // namespace engine::tween
