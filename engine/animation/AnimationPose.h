#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

// The values an animator writes, blended from several clips and layers:
// each animated (object, property) of a tree is bound once, clips add
// weighted samples, layers mix over the layers below, and Apply writes the
// result to the transforms. Values no clip drives go back to their rest
// value (read when the tree is bound).
class AnimationPose {
public:
    void Bind(Transform* root);
    Transform* root() const { return root_.get(); }

    // One frame: Begin, then per layer BeginLayer / Add... / EndLayer(weight), then Apply.
    void Begin();
    void BeginLayer();
    void Add(const AnimationClip& clip, float clipTime, float weight);
    void EndLayer(float layerWeight);
    // `skipPath`'s position and rotation are left alone (root motion moves that object instead).
    void Apply(const std::string* skipPath = nullptr);

    // The change of `path`'s position and rotation from clip time t0 to t1
    // (t1 past the end wraps around once for looping clips).
    static void Delta(const AnimationClip& clip, const std::string& path, float t0, float t1, bool looping,
                      Vector3& move, Quaternion& turn);

private:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        Ref<Transform> target;
        Vector4 rest;
        Vector4 value;  // blended result of the frame
        Vector4 layerSum;
        float layerWeight = 0.0f;
    };
    int BindingFor(const std::string& path, AnimatedProperty property);
    const std::vector<int>& ChannelsOf(const AnimationClip& clip);

    Ref<Transform> root_;
    std::vector<Binding> bindings_;
    std::unordered_map<std::string, int> index_;
    std::unordered_map<const AnimationClip*, std::vector<int>> clipBindings_;
};

}  // namespace engine
