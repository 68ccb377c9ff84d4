/*
 * Keeps the registered sources and moves them on by one of two routes, both ending in
 * AudioSource::MixInto. Mix fills a buffer with sound; with no device attached, an end-of-frame
 * hook calls Advance instead, which passes a null buffer so that just the positions move. Entries
 * whose source is gone are pruned before either pass.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioMixer::AudioMixer() {
    if (Engine* e = Engine::Current())
        e->AddHook(Engine::HookPoint::EndOfFrame, [this] {
            // The flag is read at each frame's end, so a device can come and go after
            // construction. Advancing in both routes would run the sounds too fast.
            if (!deviceAttached_) Advance(Time::unscaledDeltaTime());
        }, "audio");
}

AudioMixer* AudioMixer::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Service<AudioMixer>() : nullptr;
}

void AudioMixer::Add(AudioSource* s) {
    Prune();
    // A source may register many times, on enable and on each play; a second entry would mix and
    // advance it twice per pass.
    for (const auto& r : sources_)
        if (r.get() == s) return;
    sources_.emplace_back(s);
}

void AudioMixer::Remove(AudioSource* s) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [s](const Ref<AudioSource>& r) { return !r.get() || r.get() == s; }),
                   sources_.end());
}

void AudioMixer::Prune() {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& r) { return !r.get(); }),
                   sources_.end());
}

std::vector<AudioSource*> AudioMixer::PlayingSources() const {
    std::vector<AudioSource*> out;
    for (const auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->isPlaying()) out.push_back(s);
    return out;
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate, float listenerVolume) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Sources add to the buffer, so it has to start at zero.
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    Prune();
    const float gain = std::clamp(listenerVolume, 0.0f, 1.0f);
    // Copy: a source may stop (and be removed) while mixing.
    std::vector<AudioSource*> live;
    for (const auto& r : sources_)
        if (AudioSource* s = r.get()) live.push_back(s);
    for (AudioSource* s : live) s->MixInto(out, frames, channels, rate, gain);
    // Clamping waits for the full sum: two sources at 0.7 reach 1.4 and are cut to 1.
    for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(channels); ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    Prune();
    constexpr int kRate = 1000;  // position bookkeeping only: a coarse rate is enough
    // Rounds to the nearest millisecond, 0.0166 s giving 17 frames, and moves at least one frame
    // on a tiny step.
    const int frames = std::max(1, static_cast<int>(seconds * kRate + 0.5f));
    std::vector<AudioSource*> live;
    for (const auto& r : sources_)
        if (AudioSource* s = r.get()) live.push_back(s);
    for (AudioSource* s : live) s->MixInto(nullptr, frames, 1, kRate, 0.0f);
}

}  // namespace engine
