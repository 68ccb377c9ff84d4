/*
 * Holds one process-wide volume in an atomic, so threads can read and set it without a lock.
 */
#include "engine/audio/AudioListener.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<float> sVolume{1.0f};
}

float AudioListener::volume() { return sVolume; }

void AudioListener::SetVolume(float volume) {
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    sVolume = volume;
}

}  // namespace engine
