#pragma once

namespace engine {

// Up to four bones that move one vertex of a skinned mesh, strongest first;
// the weights add up to one.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;

    int boneIndex(int i) const { return i == 0 ? boneIndex0 : i == 1 ? boneIndex1 : i == 2 ? boneIndex2 : boneIndex3; }
    float weight(int i) const { return i == 0 ? weight0 : i == 1 ? weight1 : i == 2 ? weight2 : weight3; }
};

}  // namespace engine
