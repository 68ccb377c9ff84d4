#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class AudioSource;

// The engine's sound mixer (one per engine: `engine.Service<AudioMixer>()`).
// It knows every enabled audio source and either advances them on the
// engine clock (headless) or mixes them into a float buffer for a device.
class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    static AudioMixer* Current();  // of the current engine (null without one)

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    // Enabled sources that are playing (or waiting to), in registration order.
    std::vector<AudioSource*> PlayingSources() const;

    // Mixes `frames` frames of every source into `out` (overwritten,
    // interleaved `channels` wide at `rate` Hz), scaled by the listener volume,
    // clamped to [-1, 1]. Moves every source on.
    void Mix(float* out, int frames, int channels, int rate, float listenerVolume);
    // Moves every source on by `seconds` without producing sound.
    void Advance(float seconds);

    // A device pulls sound through Mix; while one is attached the engine clock
    // does not advance the sources.
    void SetDeviceAttached(bool attached) { deviceAttached_ = attached; }
    bool deviceAttached() const { return deviceAttached_; }

private:
    void Prune();
    std::vector<Ref<AudioSource>> sources_;
    bool deviceAttached_ = false;
};

}  // namespace engine
