#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::detail {

// Indexed access shared by the float vector types (Vector2/3/4, Quaternion, Color):
// components are listed in index order; an index outside them logs
// "<typeName> index out of range: <index>" and falls back to the first component.
float& ComponentAt(std::string_view typeName, int index, std::initializer_list<float*> components);

// Text form for logs and test messages: prefix + "(a, b, ...)" with a fixed number of decimals.
std::string FormatComponents(std::string_view prefix, int decimals, std::initializer_list<float> values);

}  // namespace engine::detail
