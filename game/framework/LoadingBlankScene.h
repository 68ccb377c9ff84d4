#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// Frees the assets nothing references any more when its scene starts.
class LoadingBlankScene : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<LoadingBlankScene>& d) {
        d.Name("LoadingBlankScene").Base<engine::MonoBehaviour>();
    }

    void Start() override;
};
