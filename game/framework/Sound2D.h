#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

// The sound player on the persistent application object: background music
// on one source with cross-fades, effects on a pool of reusable sources
// addressed by id, and the two stored mute switches. Clips load
// asynchronously by the clip name without its 6-character prefix.
class Sound2D : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<Sound2D>& d) {
        d.Name("Sound2D").Base<engine::MonoBehaviour>();
    }

    static Sound2D* instance();

    // Mute switches: read from the store once ("IsSoundEffectMute",
    // "IsBackgroundMute", 1 = muted); a write stores them without saving.
    static bool IsSoundEffectMute();
    static void SetSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetBackgroundMute(bool mute);

    // Music: the same clip while it plays keeps playing; another one fades
    // the old track out and the new one in, both on unscaled time.
    static void PlayBackground(const std::string& clipResName, float volume, float fadeInDuration,
                               float lastFadeoutDuration);
    static void StopBackground();
    static engine::AudioSource* backgroundSource();
    static const std::string& lastClipResName();

    // Effects; the id stays valid until the sound ends or is stopped.
    static int32_t PlayEffect(const std::string& clipResName);
    static int32_t PlayEffect(const std::string& clipResName, float delay);
    static int32_t PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume);
    static engine::AudioSource* QueryEffect(int32_t id);
    static float GetEffectTime(int32_t id);
    static bool IsEffectPlaying(int32_t id);
    static void StopEffect(int32_t id);
    static void StopAllEffect();
    // Every effect source made so far (reused when idle).
    static size_t effectSourceCount();
    static size_t registeredEffectCount();

    // The asset key of a clip name (without its prefix); empty when too short.
    static std::string ClipAssetKey(const std::string& clipResName);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets every source, id and cached switch (tests).
    static void ResetForTests();

private:
    static void LoadClip(const std::string& clipResName, std::function<void(std::shared_ptr<engine::AudioClip>)> done);
    engine::AudioSource* AddSource();

    std::vector<int32_t> mWaitRemoveList;
};
