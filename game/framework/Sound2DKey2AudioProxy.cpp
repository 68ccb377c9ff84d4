/*
 * Copies the sound-table row found for a key into the caller's out-parameters; without a row it
 * logs an error and leaves them untouched.
 */
#include "framework/Sound2DKey2AudioProxy.h"

#include "data/config/SoundTemplate.h"
#include "engine/core/Log.h"

bool Sound2DKey2AudioProxy::OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                                        float& volume) {
    const SoundTemplate::Ref row = SoundTemplate::Tem(key);
    if (!row) {
        engine::Debug::LogError("Sound key \"" + key + "\" has no row in the sound table");
        return false;
    }
    clipResName = row->ClipPath;
    isLoop = row->IsLoop;
    delay = row->Delay;
    volume = row->volume;
    return true;
}

bool Sound2DKey2AudioProxy::OnKey2AudioNoParam(const std::string& key, std::string& clipResName) {
    // Throwaway targets for the fields this caller does not want; the lookup and the error for a
    // missing row stay in OnKey2Audio.
    bool isLoop = false;
    float delay = 0.0f;
    float volume = 0.0f;
    return OnKey2Audio(key, clipResName, isLoop, delay, volume);
}
