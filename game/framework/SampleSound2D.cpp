/*
 * Translates sound keys into clips and hands them to Sound2D. An installed resolver supplies the
 * clip name and parameters, so it has to be set before anything is played; otherwise an error is
 * logged. Effects also record their id in one static map, through which later calls find them by
 * key.
 */
#include "framework/SampleSound2D.h"

#include "engine/core/Log.h"
#include "framework/Sound2D.h"

namespace {

constexpr const char* kNoResolver = "必须做一个Key转audio信息的代理！";

std::map<std::string, int32_t>& Keys() {
    static std::map<std::string, int32_t> keys;
    return keys;
}

}  // namespace

SampleSound2D::EventKey2AudioInfo& SampleSound2D::OnKey2Audio() {
    static EventKey2AudioInfo resolver;
    return resolver;
}

SampleSound2D::EventKey2AudioInfoNoParam& SampleSound2D::OnKey2AudioNoParam() {
    static EventKey2AudioInfoNoParam resolver;
    return resolver;
}

void SampleSound2D::PlayBackground(const std::string& key, float fadeInDuration, float lastFadeoutDuration) {
    if (!OnKey2Audio()) {
        engine::Debug::LogError(kNoResolver);
        return;
    }
    std::string clip;
    // The resolver's signature needs a loop flag and a delay, but music uses only the clip and
    // volume.
    bool isLoop = false;
    float delay = 0.0f;
    float volume = 1.0f;
    if (!OnKey2Audio()(key, clip, isLoop, delay, volume)) return;
    Sound2D::PlayBackground(clip, volume, fadeInDuration, lastFadeoutDuration);
}

int32_t SampleSound2D::PlayEffect(const std::string& key) {
    // Lists the key even if resolving fails. A new key gets 0, which matches no effect since
    // Sound2D counts from 1; a known key keeps its id.
    Keys().try_emplace(key, 0);
    if (!OnKey2Audio()) {
        engine::Debug::LogError(kNoResolver);
        return 0;
    }
    std::string clip;
    bool isLoop = false;
    float delay = 0.0f;
    float volume = 1.0f;
    if (!OnKey2Audio()(key, clip, isLoop, delay, volume)) return 0;
    const int32_t id = Sound2D::PlayEffect(clip, isLoop, delay, volume);
    // Playing a key again replaces its id, so StopEffect by key reaches only the latest sound.
    Keys()[key] = id;
    return id;
}

void SampleSound2D::StopEffect(const std::string& key) {
    auto it = Keys().find(key);
    if (it == Keys().end()) return;
    Sound2D::StopEffect(it->second);
    Keys().erase(it);
}

engine::AudioSource* SampleSound2D::QueryEffect(const std::string& key) {
    auto it = Keys().find(key);
    return it == Keys().end() ? nullptr : Sound2D::QueryEffect(it->second);
}

const std::map<std::string, int32_t>& SampleSound2D::sSoundKeys() { return Keys(); }

void SampleSound2D::ResetForTests() { Keys().clear(); }
