#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {
class AudioSource;
}

// Static front end of the sound player: plays sound keys, asking the
// installed resolvers for the clip and its playback parameters.
class SampleSound2D {
public:
    // key -> clip name, loop flag, delay in s, volume; false for an unknown key.
    using EventKey2AudioInfo = std::function<bool(const std::string& key, std::string& clipResName, bool& isLoop,
                                                  float& delay, float& volume)>;
    // key -> clip name; false for an unknown key.
    using EventKey2AudioInfoNoParam = std::function<bool(const std::string& key, std::string& clipResName)>;

    static EventKey2AudioInfo& OnKey2Audio();
    static EventKey2AudioInfoNoParam& OnKey2AudioNoParam();

    // Music of a sound key at the key's volume, cross-faded.
    static void PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration);
    // An effect of a sound key; the key remembers the id of its last effect.
    // Returns that id (0 when the key could not be resolved).
    static int32_t PlayEffect(const std::string& key);
    static void StopEffect(const std::string& key);
    // The source of the key's last effect, or null.
    static engine::AudioSource* QueryEffect(const std::string& key);

    static const std::map<std::string, int32_t>& sSoundKeys();
    static void ResetForTests();
};
