#pragma once
#include <string>
#include <vector>

namespace engine {

// Writes RGBA8 pixels (rows top-down) as a PNG; false (logged) on failure.
bool WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine
