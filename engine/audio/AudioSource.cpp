/*
 * Plays one main clip plus overlapping one-shots, each with its own fractional frame position. The
 * play calls set the state and register with the mixer, which then calls MixInto. That works out
 * delay, gain and speed and hands each clip to MixClip, which resamples it and reports whether it
 * goes on. Pausing freezes the main clip, its delay and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PrefabReader.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::Register() {
    if (AudioMixer* m = AudioMixer::Current()) m->Add(this);
}

void AudioSource::Play() {
    paused_ = false;
    delay_ = 0.0;
    position_ = 0.0;
    // A missing or empty clip leaves the source stopped.
    playing_ = clip && clip->samples() > 0;
    if (playing_) Register();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Play();
    // Play zeroes the delay, so it has to be set afterwards; a negative or non-finite delay counts
    // as 0.
    if (playing_) delay_ = std::max(0.0f, std::isfinite(delaySeconds) ? delaySeconds : 0.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || oneShot->samples() == 0) return;
    // The entry shares ownership of its clip, which keeps it alive until the sound ends, whatever
    // happens to the main clip.
    oneShots_.push_back({std::move(oneShot), volumeScale, 0.0});
    Register();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0.0;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}
void AudioSource::UnPause() { paused_ = false; }

float AudioSource::time() const {
    return clip && clip->frequency > 0 ? static_cast<float>(position_ / clip->frequency) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    // The end itself is allowed: the next mix then finishes the clip or wraps it.
    position_ = std::clamp(static_cast<double>(seconds) * clip->frequency, 0.0, static_cast<double>(clip->samples()));
}

void AudioSource::OnEnable() {
    Register();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Never creates a mixer (the engine may be shutting down).
    if (Engine* e = Engine::Current())
        if (AudioMixer* m = e->FindService<AudioMixer>()) m->Remove(this);
}

// Adds one clip into the buffer and moves its position by step clip frames per output frame: a
// 22050 Hz clip at 44100 Hz and pitch 1 steps by 0.5. False means the clip has ended and the
// caller should drop it.
bool AudioSource::MixClip(const AudioClip& c, double& position, bool loops, double step, float* out, int frames,
                          int channels, float gain) {
    const int length = c.samples();
    if (length <= 0) return false;
    if (!out) {
        position += step * frames;
        if (position < length) return true;
        if (!loops) return false;
        // The remainder keeps the overshoot, so loops stay in time: position 250 in a clip of 100
        // frames becomes 50.
        position = std::fmod(position, static_cast<double>(length));
        return true;
    }
    for (int i = 0; i < frames; ++i) {
        if (position >= length) {
            if (!loops) return false;
            position = std::fmod(position, static_cast<double>(length));
        }
        const int f0 = static_cast<int>(position);
        const float t = static_cast<float>(position - f0);
        // Position 10.25 blends three quarters of frame 10 with a quarter of frame 11. The last
        // frame blends into frame 0 when looping, which avoids a jump at the seam, and otherwise
        // into itself.
        const int f1 = f0 + 1 < length ? f0 + 1 : (loops ? 0 : f0);
        for (int ch = 0; ch < channels; ++ch) {
            float v;
            if (c.channels == 2 && channels == 1) {
                // Stereo into mono takes the mean of both sides, since reading channel 0 alone
                // would lose the right one.
                v = 0.5f * ((c.Sample(f0, 0) + c.Sample(f0, 1)) * (1 - t) + (c.Sample(f1, 0) + c.Sample(f1, 1)) * t);
            } else {
                v = c.Sample(f0, ch) * (1 - t) + c.Sample(f1, ch) * t;
            }
            out[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(ch)] += v * gain;
        }
        position += step;
    }
    return position < length || loops;
}

void AudioSource::MixInto(float* out, int frames, int channels, int rate, float gain) {
    if (paused_ || frames <= 0 || rate <= 0) return;
    // Muting just zeroes the gain, so a muted source still moves on and ends on time.
    const float own = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * gain;
    if (playing_ && clip) {
        int start = 0;
        if (delay_ > 0.0) {
            const double delayFrames = delay_ * rate;
            // The sound can start inside a buffer: a delay of 0.01 s at 1000 Hz skips 10 of 16
            // frames and mixes 6. The small subtraction stops rounding noise from adding a frame.
            start = delayFrames >= frames ? frames : static_cast<int>(std::ceil(delayFrames - 1e-9));
            delay_ = std::max(0.0, delay_ - static_cast<double>(frames) / rate);
        }
        if (start < frames) {
            // The floor on pitch keeps the step above zero, so a zero or negative pitch still
            // moves forward.
            const double step = static_cast<double>(clip->frequency) * std::max(0.01f, pitch) / rate;
            float* dst = out ? out + static_cast<size_t>(start) * static_cast<size_t>(channels) : nullptr;
            if (!MixClip(*clip, position_, loop, step, dst, frames - start, channels, own)) {
                playing_ = false;
                position_ = 0.0;
            }
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        const double step = static_cast<double>(it->clip->frequency) * std::max(0.01f, pitch) / rate;
        if (MixClip(*it->clip, it->position, false, step, out, frames, channels, own * it->volume))
            ++it;
        else
            it = oneShots_.erase(it);
    }
}

void AudioSource::Declare(ComponentDecl<AudioSource>& d) {
    d.Name("AudioSource")
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Asset("clip", &AudioSource::clip, &AudioClip::Load)
        .Base<Behaviour>();
}

}  // namespace engine
