/*
 * Plays music and effects through audio sources added to one player object. The static methods
 * share a single state: the current player, the music source, a pool of effect sources and a map
 * from id to the source in use. Playing picks a source, records it in that state and then loads
 * the clip; when the clip arrives, the callback checks that the record still stands before
 * starting the sound. Update drops the ids of finished effects, which frees their sources for
 * reuse.
 */
#include "framework/Sound2D.h"

#include <algorithm>

#include "base/SDKControllerBase.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

using engine::AudioSource;
using engine::Ref;

namespace {

// effectSourceBuffer keeps the sources for reuse, while effectSources holds only ids that are
// loading or playing. An id may vanish from the map while its source stays in the buffer.
struct PlayerState {
    Ref<Sound2D> instance;
    bool firstReadSoundEffectMute = true;
    bool isSoundEffectMute = false;
    bool firstReadBackgroundMute = true;
    bool isBackgroundMute = false;
    Ref<AudioSource> backgroundSource;
    std::string lastClipResName;
    std::map<int32_t, Ref<AudioSource>> effectSources;
    std::vector<Ref<AudioSource>> effectSourceBuffer;
    int32_t automaticId = 0;
};

PlayerState& S() {
    static PlayerState state;
    return state;
}

// Tells a source that is waiting for its clip, which has an id, from one whose load failed, which
// has none.
bool IsRegistered(const AudioSource* source) {
    for (const auto& [id, s] : S().effectSources)
        if (s.get() == source) return true;
    return false;
}

void FadeVolume(AudioSource* source, float to, float duration) {
    engine::tween::DOVolume([source] { return source->volume; }, [source](const float& v) { source->volume = v; },
                            to, duration, source)
        .SetUpdate(true)
        .SetEase(engine::tween::Ease::Linear);
}

}  // namespace

Sound2D* Sound2D::instance() { return S().instance.get(); }

// ---- mute switches ----------------------------------------------------------------

bool Sound2D::IsSoundEffectMute() {
    PlayerState& s = S();
    if (s.firstReadSoundEffectMute) {
        // The flag is cleared on the first read, so later calls answer from the cached value
        // without asking the store.
        s.firstReadSoundEffectMute = false;
        s.isSoundEffectMute = SDKControllerBase::GetInt("IsSoundEffectMute", 0) == 1;
    }
    return s.isSoundEffectMute;
}

void Sound2D::SetSoundEffectMute(bool mute) {
    PlayerState& s = S();
    SDKControllerBase::SetInt("IsSoundEffectMute", mute ? 1 : 0);
    s.firstReadSoundEffectMute = false;
    s.isSoundEffectMute = mute;
    // Goes through the whole pool, so sounds already playing change at once.
    for (const auto& source : s.effectSourceBuffer)
        if (source) source->mute = mute;
}

bool Sound2D::IsBackgroundMute() {
    PlayerState& s = S();
    if (s.firstReadBackgroundMute) {
        s.firstReadBackgroundMute = false;
        s.isBackgroundMute = SDKControllerBase::GetInt("IsBackgroundMute", 0) == 1;
    }
    return s.isBackgroundMute;
}

void Sound2D::SetBackgroundMute(bool mute) {
    PlayerState& s = S();
    SDKControllerBase::SetInt("IsBackgroundMute", mute ? 1 : 0);
    s.firstReadBackgroundMute = false;
    s.isBackgroundMute = mute;
    if (s.backgroundSource) s.backgroundSource->mute = mute;
}

// ---- clips --------------------------------------------------------------------------

std::string Sound2D::ClipAssetKey(const std::string& clipResName) {
    // Drops the first six characters: "abcdefgh" gives "gh". A name of six characters or fewer
    // gives an empty key, which LoadClip treats as a failure.
    return clipResName.size() > 6 ? clipResName.substr(6) : std::string();
}

// Hands the clip to done. With no player or an empty key, done runs with null before this method
// returns, so callers must have their state recorded before calling.
void Sound2D::LoadClip(const std::string& clipResName,
                       std::function<void(std::shared_ptr<engine::AudioClip>)> done) {
    Sound2D* self = instance();
    const std::string key = ClipAssetKey(clipResName);
    if (!self || key.empty()) {
        engine::Debug::LogError("Sound2D: cannot load the clip \"" + clipResName + "\"" +
                                (self ? "" : " (no sound player)"));
        done(nullptr);
        return;
    }
    auto op = engine::Addressables::LoadAssetAsync<engine::AudioClip>(key);
    op->Completed([done](engine::AssetLoadOperation<std::shared_ptr<engine::AudioClip>>& o) { done(o.result); },
                  self->LifetimeToken());
}

AudioSource* Sound2D::AddSource() {
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    return source;
}

// ---- music ----------------------------------------------------------------------------

void Sound2D::PlayBackground(const std::string& clipResName, float volume, float fadeInDuration,
                             float lastFadeoutDuration) {
    PlayerState& s = S();
    Sound2D* self = instance();
    if (!self) {
        engine::Debug::LogError("Sound2D: no sound player for the music \"" + clipResName + "\"");
        return;
    }
    // Makes sure there is an old source to work with below. A fresh one isn't playing, so it
    // passes the check and is replaced like any other.
    if (!s.backgroundSource) s.backgroundSource = self->AddSource();
    AudioSource* old = s.backgroundSource.get();
    // Repeating the current track changes nothing, not even its volume. While that clip is still
    // loading the source isn't playing, so the request starts over with a new source.
    if (old->isPlaying() && clipResName == s.lastClipResName) return;

    // Stops a fade-in that may still be running, which would pull the volume up against the
    // fade-out.
    engine::tween::Kill(old);
    if (lastFadeoutDuration > 0.0f) {
        FadeVolume(old, 0.0f, lastFadeoutDuration);
        engine::tween::DelayedCall(lastFadeoutDuration, [ref = Ref<AudioSource>(old)] {
            // The Ref is tested because the source may be gone by the time the delay ends.
            if (ref) engine::Object::Destroy(ref.get());
        }).SetTarget(self);
    } else {
        engine::Object::Destroy(old);
    }
    s.lastClipResName = clipResName;
    AudioSource* source = self->AddSource();
    // Has to be set before LoadClip, since the callback compares against it. If B is requested
    // while A loads, A's callback finds B's source here and gives up.
    s.backgroundSource = source;
    LoadClip(clipResName, [ref = Ref<AudioSource>(source), volume, fadeInDuration](
                              std::shared_ptr<engine::AudioClip> clip) {
        // A later request (or a stop) may have replaced this source meanwhile.
        if (!clip || !ref.IsValid() || S().backgroundSource.get() != ref.get()) return;
        AudioSource* src = ref.get();
        src->clip = std::move(clip);
        src->loop = true;
        src->mute = IsBackgroundMute();
        // The fade-in starts from the current volume, so it is zeroed first.
        src->volume = 0.0f;
        FadeVolume(src, volume, fadeInDuration);
        src->Play();
    });
}

void Sound2D::StopBackground() {
    PlayerState& s = S();
    if (s.backgroundSource && s.backgroundSource->isPlaying()) {
        // The stopped source stays in place as the old source of the next PlayBackground.
        s.backgroundSource->Stop();
        s.lastClipResName.clear();
    }
}

AudioSource* Sound2D::backgroundSource() { return S().backgroundSource.get(); }
const std::string& Sound2D::lastClipResName() { return S().lastClipResName; }

// ---- effects --------------------------------------------------------------------------

int32_t Sound2D::PlayEffect(const std::string& clipResName) { return PlayEffect(clipResName, false, 0.0f, 1.0f); }

int32_t Sound2D::PlayEffect(const std::string& clipResName, float delay) {
    return PlayEffect(clipResName, false, delay, 1.0f);
}

int32_t Sound2D::PlayEffect(const std::string& clipResName, bool isLoop, float delay, float volume) {
    PlayerState& s = S();
    Sound2D* self = instance();
    // The number is used up even if playing fails, so ids aren't repeated. The first one is 1,
    // which leaves 0 free for callers to mean no effect.
    const int32_t id = ++s.automaticId;
    if (!self) {
        engine::Debug::LogError("Sound2D: no sound player for the effect \"" + clipResName + "\"");
        return id;
    }
    AudioSource* source = nullptr;
    for (const auto& candidate : s.effectSourceBuffer) {
        AudioSource* c = candidate.get();
        // Idle: finished with its clip, or left without one by a failed load.
        if (c && !c->isPlaying() && (c->clip || !IsRegistered(c))) {
            source = c;
            break;
        }
    }
    if (source) {
        // An empty clip marks the source as loading. With the old clip left in, Update would see a
        // clip that isn't playing and remove the new id before its sound starts.
        source->clip.reset();
        // Ids still pointing at the reused source would stop the new sound.
        std::erase_if(s.effectSources, [source](const auto& entry) { return entry.second.get() == source; });
    } else {
        source = self->AddSource();
        s.effectSourceBuffer.emplace_back(source);
    }
    // Registered before the load because a failure may call back at once and has to find the id to
    // remove it.
    s.effectSources[id] = source;
    LoadClip(clipResName, [id, ref = Ref<AudioSource>(source), isLoop, delay, volume](
                              std::shared_ptr<engine::AudioClip> clip) {
        PlayerState& st = S();
        auto it = st.effectSources.find(id);
        // True only while this id still maps to this source. StopEffect removes the id, and reuse
        // for another sound removes it as well, so a late clip can't start on a source that has
        // moved on.
        const bool current = it != st.effectSources.end() && it->second.get() == ref.get() && ref.IsValid();
        if (!clip) {
            // Without id or clip, the source counts as idle and the next PlayEffect can take it.
            if (current) st.effectSources.erase(it);
            return;
        }
        if (!current) return;  // stopped before its clip arrived
        AudioSource* src = ref.get();
        src->clip = std::move(clip);
        src->loop = isLoop;
        // Read when the clip arrives, so a switch changed during loading is respected and a newly
        // added source gets its setting.
        src->mute = IsSoundEffectMute();
        src->volume = volume;
        src->playOnAwake = false;
        if (delay > 0.0f)
            src->PlayDelayed(delay);
        else
            src->Play();
    });
    return id;
}

AudioSource* Sound2D::QueryEffect(int32_t id) {
    auto it = S().effectSources.find(id);
    // Null for an unknown or finished id, and also when the source itself has been destroyed.
    return it == S().effectSources.end() ? nullptr : it->second.get();
}

float Sound2D::GetEffectTime(int32_t id) {
    AudioSource* source = QueryEffect(id);
    return source ? source->time() : 0.0f;
}

bool Sound2D::IsEffectPlaying(int32_t id) {
    AudioSource* source = QueryEffect(id);
    return source && source->isPlaying();
}

void Sound2D::StopEffect(int32_t id) {
    PlayerState& s = S();
    auto it = s.effectSources.find(id);
    if (it == s.effectSources.end()) return;
    if (it->second) it->second->Stop();
    // Removing the id also cancels an effect that is still loading, as its callback then finds no
    // entry.
    s.effectSources.erase(it);
}

void Sound2D::StopAllEffect() {
    PlayerState& s = S();
    for (auto& [id, source] : s.effectSources)
        if (source) source->Stop();
    s.effectSources.clear();
}

size_t Sound2D::effectSourceCount() {
    size_t n = 0;
    // Counts only sources that still exist; destroyed ones keep an empty entry in the buffer.
    for (const auto& source : S().effectSourceBuffer)
        if (source) ++n;
    return n;
}

size_t Sound2D::registeredEffectCount() { return S().effectSources.size(); }

// ---- component ------------------------------------------------------------------------

void Sound2D::Awake() {
    // The player that woke last becomes the one the static methods use.
    S().instance = this;
    engine::AudioClip::RegisterLoader();
}

void Sound2D::Update() {
    PlayerState& s = S();
    // Ids are collected first and erased afterwards, because erasing inside the loop would
    // invalidate its iterator.
    mWaitRemoveList.clear();
    for (const auto& [id, source] : s.effectSources) {
        // A source whose clip is still loading has none and stays.
        if (!source || (source->clip && !source->isPlaying())) mWaitRemoveList.push_back(id);
    }
    for (int32_t id : mWaitRemoveList) s.effectSources.erase(id);
}

void Sound2D::OnDestroy() {
    // A newer player may have taken over already, and its registration must survive the end of
    // this one.
    if (S().instance.get() == this) S().instance = nullptr;
}

// Replaces the whole state, so ids count from 1 again and the mute switches are read anew from the
// store.
void Sound2D::ResetForTests() { S() = PlayerState{}; }
