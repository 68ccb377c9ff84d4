/*
 * Collects the parentless objects of a scene by scanning the engine's whole object list on each
 * call, skipping those being destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (Engine* e = Engine::Current())
        for (GameObject* go : e->AllGameObjects())
            if (go->scene() == this && !go->transform()->parent() && !go->IsDestroying()) out.push_back(go);
    return out;
}

}  // namespace engine
