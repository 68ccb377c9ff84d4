#pragma once
#include "engine/scene/MonoBehaviour.h"

// Frees the assets nothing references any more when its scene starts.
class LoadingBlankScene : public engine::MonoBehaviour {
public:
    void Start() override;
};
