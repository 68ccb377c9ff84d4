/*
 * Gives the vector types one shared way to reach a component by index and to print components as
 * bracketed text, so range checks and formatting stay the same across them.
 */
#include "engine/math/VectorAccess.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace engine::detail {

float& ComponentAt(std::string_view typeName, int index, std::initializer_list<float*> components) {
    if (index >= 0 && static_cast<std::size_t>(index) < components.size()) return *components.begin()[index];
    Debug::LogError(std::string(typeName) + " index out of range: " + std::to_string(index));
    // Returns a real component, so a write through a bad index changes the first one; the list
    // must not be empty.
    return **components.begin();
}

std::string FormatComponents(std::string_view prefix, int decimals, std::initializer_list<float> values) {
    std::string text(prefix);
    text += '(';
    const char* separator = "";
    for (const float value : values) {
        // Wide enough for the largest float at any precision we print.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        text += separator;
        text += buffer;
        separator = ", ";
    }
    text += ')';
    return text;
}

}  // namespace engine::detail
