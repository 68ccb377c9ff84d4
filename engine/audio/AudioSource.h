#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Plays a clip. The engine's AudioMixer advances every source: headless on
// the engine clock (unscaled, as sound ignores time scale), in a window by
// the samples the sound device consumes.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // playback rate
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    // isPlaying is true while waiting.
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isDelayed() const { return playing_ && delay_ > 0.0; }
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    static void Declare(ComponentDecl<AudioSource>& d);

    // Adds this source into `out` (interleaved, `channels` wide, `rate` Hz),
    // scaled by `gain`, and moves the play position on. Used by the mixer.
    void MixInto(float* out, int frames, int channels, int rate, float gain);

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume;
        double position;
    };
    void Register();
    static bool MixClip(const AudioClip& c, double& position, bool loops, double step, float* out, int frames,
                        int channels, float gain);

    bool playing_ = false;
    bool paused_ = false;
    double delay_ = 0.0;     // seconds left before the clip starts
    double position_ = 0.0;  // in clip frames
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
