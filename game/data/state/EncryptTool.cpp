/*
 * Combines each byte in place with the key byte at its index modulo the key length; an empty key
 * leaves the data unchanged.
 */
#include "data/state/EncryptTool.h"

#ifndef MOTO_DESIGN_DATA_KEY
#define MOTO_DESIGN_DATA_KEY "星轮疾驰赛"
#endif

std::string_view EncryptTool::Key() { return MOTO_DESIGN_DATA_KEY; }

std::vector<unsigned char>& EncryptTool::UnCodeFile(std::vector<unsigned char>& data) {
    const std::string_view key = Key();
    if (key.empty()) return data;
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<unsigned char>(key[i % key.size()]);
    return data;
}
