#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a tree: sizes are gathered children first and set
// parents first, the horizontal axis before the vertical one (so wrapped
// text can report its height for the width it was given).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Layout runs every frame; this exists for code written against marked rebuilds.
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
