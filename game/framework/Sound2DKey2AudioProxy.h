#pragma once
#include <string>

// Resolves sound keys through the sound table.
class Sound2DKey2AudioProxy {
public:
    // The row's ClipPath, IsLoop, Delay and volume; false (logged) when the
    // table has no row for `key`.
    static bool OnKey2Audio(const std::string& key, std::string& clipResName, bool& isLoop, float& delay,
                            float& volume);
    static bool OnKey2AudioNoParam(const std::string& key, std::string& clipResName);
};
