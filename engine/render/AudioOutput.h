#pragma once

namespace engine {

class AudioMixer;

// The sound device: 44.1 kHz stereo through SDL's audio queue, filled from
// the engine's mixer on the main thread each frame (a small lead keeps it
// from running dry). Without a device the game stays silent and the mixer
// keeps time on the engine clock.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return device_ != 0; }
    // Tops the queue up to the lead time with mixed sound.
    void Pump(AudioMixer& mixer, float listenerVolume);

    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr float kLeadSeconds = 0.08f;

private:
    unsigned device_ = 0;
    bool initialised_ = false;
};

}  // namespace engine
