/*
 * Converts between WAV bytes and interleaved float samples. FromWav walks the chunks, checks the
 * format and scales the supported sample widths to floats; ToWav16 writes a header and 16-bit
 * samples. Load makes sure a loader is registered, then goes through Resources, and that loader
 * reads the file, calls FromWav and cuts the clip's name down to the bare file name.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/scene/AssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// Builds the value from little-endian bytes, whatever the host's byte order or the pointer's
// alignment. The top byte is widened to unsigned first, so the shift by 24 cannot run into the
// sign bit of an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Low byte first: 0x01020304 is written as 04 03 02 01.
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 255));
}
void Put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 255));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= samples() || channel < 0) return 0.0f;
    // A channel past the last one reads the last one, so a mono clip sounds on both sides of a
    // stereo output.
    return data[static_cast<size_t>(frame) * static_cast<size_t>(channels) + static_cast<size_t>(std::min(channel, channels - 1))];
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& n, int frames, int ch, int freq) {
    auto c = std::make_shared<AudioClip>();
    c->name = n;
    c->channels = std::clamp(ch, 1, 8);
    c->frequency = std::clamp(freq, 1000, 192000);
    // The clip starts silent, and a negative frame count gives an empty one.
    c->data.assign(static_cast<size_t>(std::max(0, frames)) * static_cast<size_t>(c->channels), 0.0f);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<unsigned char>& b, const std::string& source) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("AudioClip " + source + ": " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* pcm = nullptr;
    size_t pcmSize = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint32_t size = U32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        // A chunk can claim more bytes than the file holds, so reads are limited by what is left.
        const size_t avail = b.size() - pos - 8;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            // 0xFFFE marks the extensible header, where the real format code sits in the first two
            // bytes of the subformat at offset 24.
            if (format == 0xFFFE && size >= 26 && avail >= 26) format = U16(body + 24);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            pcm = body;
            // A data chunk cut off by the end of the file still yields the samples that are there.
            pcmSize = std::min<size_t>(size, avail);
        }
        // RIFF pads odd chunks to an even length: size 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);
    }
    if (!pcm) return fail("no data chunk");
    // A rate too big for an int has turned negative by now and is refused here too.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 192000) return fail("unsupported channel count or rate");
    // Format 3 is IEEE float and format 1 is integer PCM.
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat)
        return fail("unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits");
    const size_t bytesPer = static_cast<size_t>(bits / 8);
    // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    const size_t count = pcmSize / bytesPer / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    auto clip = std::make_shared<AudioClip>();
    clip->name = source;
    clip->path = source;
    clip->channels = channels;
    clip->frequency = rate;
    clip->data.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = pcm + i * bytesPer;
        float v = 0.0f;
        if (isFloat) {
            std::memcpy(&v, p, 4);
            // NaN fails all these comparisons and becomes 0; values out of range, infinities
            // included, go to -1 or 1.
            if (!(v >= -1.0f && v <= 1.0f)) v = v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned around 128: 0 gives -1 and 128 gives 0.
            v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
        } else if (bits == 24) {
            int32_t s = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of a 24-bit value: 0xFFFFFF is 16777215, less 16777216 makes -1.
            if (s & 0x800000) s -= 0x1000000;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
        }
        clip->data[i] = v;
    }
    return clip;
}

std::vector<unsigned char> AudioClip::ToWav16() const {
    std::vector<unsigned char> out;
    const uint32_t dataBytes = static_cast<uint32_t>(data.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(frequency));
    Put32(out, static_cast<uint32_t>(frequency * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float v : data) {
        const float c = std::clamp(v, -1.0f, 1.0f);
        // The two scales differ because int16 runs from -32768 to 32767, so both -1 and 1 land on
        // an end without overflow.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(c < 0 ? c * 32768.0f : c * 32767.0f)));
    }
    return out;
}

void AudioClip::RegisterLoader() {
    AssetLoaders::Instance().Register<AudioClip>(
        {".wav"}, [](const std::filesystem::path& file, const std::string& p) -> std::shared_ptr<Asset> {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                Debug::LogError("AudioClip: cannot read " + file.string());
                return nullptr;
            }
            std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto clip = FromWav(bytes, p);
            if (clip) {
                const size_t slash = p.find_last_of('/');
                // Replaces the full path that FromWav used as the name; the clip's path keeps it.
                clip->name = slash == std::string::npos ? p : p.substr(slash + 1);
            }
            return clip;
        });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& p) {
    if (!AssetLoaders::Instance().Find(std::type_index(typeid(AudioClip)))) RegisterLoader();
    return Resources::Load<AudioClip>(p);
}

}  // namespace engine
