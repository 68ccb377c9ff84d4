/*
 * Checks what the renderer kinds share through their base class: switching off, bounds, materials,
 * copying and loading from JSON. The first test puts five kinds on one object and handles them
 * purely as Renderer pointers. The second follows one material from shared, to owned by a
 * renderer, to copied along with its object. The third builds a renderer from a prefab document
 * and reads its list of materials back.
 */
#include <gtest/gtest.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Every kind of renderer, reached through the base class only.
TEST(RendererBase, EveryKindSwitchesOffAndMeasuresThroughTheBase) {
    Engine engine{EngineOptions{0.1f}};
    GameObject* go = GameObject::Create("all");
    go->transform()->SetPosition(Vector3(1, 2, 3));
    go->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Box));
    go->AddComponent<MeshRenderer>();
    go->AddComponent<LineRenderer>()->SetPositions({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    go->AddComponent<TrailRenderer>();
    go->AddComponent<ParticleSystem>();
    go->AddComponent<SkinnedMeshRenderer>();
    // Results come in the order the components were added: mesh, line, trail, particles, skinned
    // mesh. The MeshFilter is no Renderer, hence five, and the indexes below rely on this order.
    const auto renderers = go->GetComponents<Renderer>();
    ASSERT_EQ(renderers.size(), 5u);
    for (Renderer* r : renderers) {
        r->SetEnabled(false);
        EXPECT_FALSE(r->enabled());
    }
    EXPECT_EQ(renderers[0]->bounds().center, Vector3(1, 2, 3));
    // The box primitive is one unit on each side and the object is unscaled.
    EXPECT_EQ(renderers[0]->bounds().size(), Vector3(1, 1, 1));
    EXPECT_EQ(renderers[1]->bounds().size(), Vector3(4, 0, 0));  // the line, in world space
    EXPECT_EQ(renderers[4]->bounds().center, Vector3(1, 2, 3));  // no mesh: the object's place
}

TEST(RendererBase, OwnMaterialsAreCopiesThatCopiesKeep) {
    Engine engine;
    GameObject* go = GameObject::Create("r");
    auto* r = go->AddComponent<MeshRenderer>();
    // Two separate materials, so that each slot can be checked for having its own copy.
    auto shared = std::make_shared<Material>("Standard");
    auto second = std::make_shared<Material>("Standard");
    r->sharedMaterials = {shared, second};
    // Asking for material() puts a private copy in the first slot, so the red set below never
    // reaches the shared one.
    Material* own = r->material();
    ASSERT_NE(own, shared.get());
    own->color = Color(1, 0, 0, 1);
    EXPECT_EQ(shared->color, Color::white());
    const auto all = r->materials();
    ASSERT_EQ(all.size(), 2u);
    // materials() keeps the copy made earlier and makes one just for the slot that still held a
    // shared material.
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], second.get());
    ComponentRegistry::Instance().Register<MeshRenderer>();
    GameObject* copy = Instantiate(go);
    auto* copied = copy->GetComponent<MeshRenderer>();
    // The cloned object must not share the owned material, or tinting one object would tint the
    // other; the red colour is still carried over.
    EXPECT_NE(copied->sharedMaterial().get(), own);  // its own copy again
    EXPECT_EQ(copied->sharedMaterial()->color, Color(1, 0, 0, 1));
    // Assigning a shared material replaces the owned copy, so the renderer points at the very same
    // object again.
    r->SetSharedMaterial(shared);
    EXPECT_EQ(r->sharedMaterial(), shared);
}

TEST(RendererBase, MaterialsListReadsFromPrefabs) {
    Engine engine;
    // The reader finds component types by name, so the type is registered before the document is
    // built.
    ComponentRegistry::Instance().Register<LineRenderer>();
    const Json doc = Json::parse(R"({"components": [{"type": "LineRenderer", "enabled": false,
        "materials": [{"shader": "Unlit/Color", "color": "#FF0000FF"}, {"shader": "Unlit/Color"}]}]})");
    GameObject* go = PrefabReader::BuildLive(doc, nullptr, "test");
    auto* line = go->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled());
    ASSERT_EQ(line->sharedMaterials.size(), 2u);
    EXPECT_EQ(line->sharedMaterial()->color, Color(1, 0, 0, 1));
}

}  // namespace
