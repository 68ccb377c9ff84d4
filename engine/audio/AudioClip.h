#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// Decoded sound: float samples in [-1, 1], interleaved by channel.
class AudioClip : public Asset {
public:
    std::vector<float> data;
    int channels = 1;
    int frequency = 22050;

    int samples() const { return channels > 0 ? static_cast<int>(data.size()) / channels : 0; }  // frames
    float length() const { return frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency) : 0.0f; }
    // Sample of `channel` at frame `frame` (0 outside the clip).
    float Sample(int frame, int channel) const;

    static std::shared_ptr<AudioClip> Create(const std::string& name, int frames, int channels, int frequency);
    // RIFF WAVE, PCM 8/16/24/32-bit or 32-bit float; null (logged) on anything else.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<unsigned char>& bytes, const std::string& source);
    // Writes 16-bit PCM (the sound tool and tests).
    std::vector<unsigned char> ToWav16() const;

    // "Sounds/1001" through the asset roots (".wav" appended), cached.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Lets Resources::Load<AudioClip> find ".wav" files; idempotent.
    static void RegisterLoader();
};

}  // namespace engine
