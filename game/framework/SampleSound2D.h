#pragma once
#include <functional>
#include <string>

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
};
