#pragma once
#include <string_view>
#include <vector>

// The repeating-key exclusive-or that scrambles the binary design data. It
// undoes itself. The key (five CJK characters, 15 bytes of UTF-8) is a build
// setting shared by the data tool and the game; it hides the bytes from a
// casual look and guards nothing: the reader checks the data on its own.
class EncryptTool {
public:
    static std::string_view Key();
    // Scrambles (or unscrambles) `data` in place and returns it.
    static std::vector<unsigned char>& UnCodeFile(std::vector<unsigned char>& data);
};
