/*
 * Opens an SDL device in queue mode and keeps it fed with mixed sound. Each Pump measures what is
 * still queued and mixes just enough to reach the lead, so it has to run more often than the lead
 * lasts. If opening fails, the device id stays 0 and Pump does nothing.
 */
#include "engine/render/AudioOutput.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Sound off: ") + SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even when no
    // device was found.
    initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // With no allowed changes, SDL converts to the hardware's format itself, so the mixer can rely
    // on the rate, channels and float samples asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("Sound off: no audio device (") + SDL_GetError() + ")");
        return;
    }
    // SDL opens devices paused; this starts playback.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Pump(AudioMixer& mixer, float listenerVolume) {
    if (!device_) return;
    const int bytesPerFrame = kChannels * static_cast<int>(sizeof(float));
    // Bytes become frames at 8 bytes each. With 8000 bytes queued that is 1000 frames; the lead is
    // 3528, so 2528 frames (5056 floats) are mixed.
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / bytesPerFrame;
    const int lead = static_cast<int>(kLeadSeconds * kRate);
    if (queued >= lead) return;
    const int frames = lead - queued;
    std::vector<float> buffer(static_cast<size_t>(frames) * kChannels);
    mixer.Mix(buffer.data(), frames, kChannels, kRate, listenerVolume);
    SDL_QueueAudio(device_, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
}

}  // namespace engine
