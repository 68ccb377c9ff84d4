/*
 * Sets the screen size and safe area; the size must come first, since the area is clamped to it.
 */
#include "engine/graphics/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
    s_.width = std::max(1, width);
    s_.height = std::max(1, height);
    s_.fullScreen = fullScreen;
    s_.hasSafeArea = false;
}

void Screen::SetSafeArea(const Rect& area) {
    // Kept inside the screen.
    const float w = static_cast<float>(s_.width), h = static_cast<float>(s_.height);
    const float x0 = std::clamp(area.xMin(), 0.0f, w), y0 = std::clamp(area.yMin(), 0.0f, h);
    // The lower limit x0 prevents a negative width: at width 1280, 1300 to 1400 becomes 1280 to
    // 1280.
    const float x1 = std::clamp(area.xMax(), x0, w), y1 = std::clamp(area.yMax(), y0, h);
    s_.safeArea = Rect::MinMaxRect(x0, y0, x1, y1);
    s_.hasSafeArea = true;
}

}  // namespace engine
