/*
 * Cycles a renderer's main texture through a list. Awake decides once, through isInit, whether
 * there is a renderer and enough textures to animate; Update then passes the frame time to
 * Advance, which counts it up and swaps the texture when changeTime is reached. The list is filled
 * from an array of texture paths when the component is read.
 */
#include "world/MapUnitAccelerator_TexAnim.h"

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Time.h"

void MapUnitAccelerator_TexAnim::Awake() {
    render = GetComponent<engine::Renderer>();
    if (!render) engine::Debug::LogError(gameObject()->name + "身上没有Renderer");
    if (textures.size() < 2) engine::Debug::LogError(gameObject()->name + "textures有问题");
    isInit = render && textures.size() >= 2;
}

void MapUnitAccelerator_TexAnim::Update() { Advance(engine::Time::deltaTime()); }

void MapUnitAccelerator_TexAnim::Advance(float deltaTime) {
    // The renderer is tested again because the reference may have become empty since Awake.
    if (!isInit || !render) return;
    changeTimer += deltaTime;
    if (changeTimer < changeTime) return;
    // Time beyond changeTime is dropped, and one call flips at most once. With changeTime 0.1 and
    // frames of 0.04 the flip comes on the third frame, at 0.12.
    changeTimer = 0.0f;
    engine::Material* mat = render->material();
    if (!mat || !mat->HasProperty("_MainTex"))
        engine::Debug::LogError(gameObject()->name + "身上的Mat没有_MainTex属性");
    else
        mat->SetTexture("_MainTex", textures[static_cast<size_t>(index)]);
    // Moves on after the texture is set, so the first flip shows textures[0]. The index also
    // advances when the material lacks the property, and the error repeats at the next flip.
    index = (index + 1) % static_cast<int>(textures.size());
}

void MapUnitAccelerator_TexAnim::Declare(engine::ComponentDecl<MapUnitAccelerator_TexAnim>& d) {
    d.Name("MapUnitAccelerator_TexAnim")
        .Base<engine::MonoBehaviour>()
        .Custom("textures",
                [](MapUnitAccelerator_TexAnim& a, const engine::Json& j, engine::PrefabReader& r) {
                    // Rejects anything but an array before clearing, so the existing list
                    // survives.
                    if (!j.is_array()) return false;
                    a.textures.clear();
                    for (const engine::Json& path : j) {
                        auto tex = path.is_string() ? engine::Material::LoadTexture(path.get<std::string>()) : nullptr;
                        // A path that cannot be loaded is left out instead of stored as null, so
                        // the size Awake tests counts loaded textures.
                        if (tex)
                            a.textures.push_back(std::move(tex));
                        else
                            r.Warn("MapUnitAccelerator_TexAnim: texture " + path.dump() + " not found; left out");
                    }
                    return true;
                })
        .Field("changeTime", &MapUnitAccelerator_TexAnim::changeTime);
}
