#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers and their names. The game names its layers at
// start-up (SetLayerName); unnamed layers read as "".
struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
    static void ResetLayerNames();

    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }
};

}  // namespace engine
