#pragma once
#include "engine/core/MonoBehaviour.h"

// The sound player on the persistent application object. Playback, the
// effect pool and the mute switches come with the audio layer.
class Sound2D : public engine::MonoBehaviour {
public:
    static Sound2D* instance();
    void Awake() override;
    void OnDestroy() override;
};
