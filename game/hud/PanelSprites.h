#pragma once
#include <memory>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Puts atlas pictures on the reward spots of the run-end panels.
class PanelSprites {
public:
    // The sprite at its native size, but never smaller than the layout's box
    // (kept in proportion), so small atlas pictures stay readable on a big
    // reward spot; then scaled by `scale`. A missing sprite changes nothing.
    static void ShowBig(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, float scale);
    // The atlas sprite `name`, or `fallback` when the atlas lacks it; the
    // layout's picture stays when both are missing.
    static void Set(engine::Image* image, const char* name, const char* fallback);
};
