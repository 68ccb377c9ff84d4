/*
 * Collects this scene's top-level objects by filtering the current engine's whole object list in
 * its order; without an engine the result is empty.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (Engine* e = Engine::Current())
        for (GameObject* go : e->AllGameObjects())
            if (go->scene() == this && !go->transform()->parent() && !go->IsDestroying()) out.push_back(go);
    return out;
}

}  // namespace engine
