#pragma once
#include <string>

// Player-visible texts of the string table by "@" key, shaped for
// right-to-left languages. The game state's text operations build on it;
// framework pieces (the popup base) use it directly.
class GameText {
public:
    // The unshaped text of `key`; the key itself (logged) when the table lacks it.
    static std::string Raw(const std::string& key);
    // The shaped text of `key`.
    static std::string Get(const std::string& key);
};
