#pragma once
#include <utility>
#include <vector>

namespace engine {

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

// Names of the directions in prefabs ("TopToBottom").
const std::vector<std::pair<const char*, SlideDirection>>& SlideDirectionNames();

}  // namespace engine
