#pragma once
#include "engine/core/Json.h"

namespace engine {

class PrefabReader;

// The way a Scrollbar or Slider runs: its value grows in this direction.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 (x) for the horizontal directions, 1 (y) for the vertical ones.
inline int SlideAxis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
// True where the value grows towards the left or the bottom.
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// The prefab field "direction", by name ("TopToBottom") or number.
void ReadSlideDirection(const Json& fields, SlideDirection& out, PrefabReader& reader);

}  // namespace engine
