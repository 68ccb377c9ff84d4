#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/model/ModelFormats.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace model_test {

// A fresh engine with the model formats registered; assets come from the
// repository's assets folder (the committed test models).
struct ModelFixture : ::testing::Test {
    std::unique_ptr<engine::Engine> engine;
    void SetUp() override {
        engine::RegisterModelFormats();
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override { engine.reset(); }

    static engine::Transform* Find(engine::GameObject* root, const std::string& name) {
        return FindIn(root->transform(), name);
    }
    static engine::Transform* FindIn(engine::Transform* t, const std::string& name) {
        for (engine::Transform* c : t->children()) {
            if (c->gameObject()->name == name) return c;
            if (engine::Transform* f = FindIn(c, name)) return f;
        }
        return nullptr;
    }
};

// A one-triangle glTF text file with its buffer embedded; the triangle's
// corners are (1,0,0), (1,1,0), (2,0,0) in glTF's frame.
inline const char* kTriangleGltf = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAACAPwAAgD8AAAAAAAAAQAAAAAAAAAAA"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
  "materials": [{"name": "red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "alphaMode": "BLEND", "doubleSided": true}],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "nodes": [{"name": "Tri", "mesh": 0, "translation": [3, 0, 0]}],
  "scenes": [{"nodes": [0]}]
})";

}  // namespace model_test
