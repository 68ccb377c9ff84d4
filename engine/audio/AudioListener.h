#pragma once

namespace engine {

// The global listener volume (0 silent .. 1 full), which every sound is
// scaled by. Ads silence the game through it while they play.
class AudioListener {
public:
    static float volume();
    // Clamped to [0, 1]; NaN counts as 0.
    static void SetVolume(float volume);
};

}  // namespace engine
