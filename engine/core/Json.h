#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// The one JSON type of the project: key order is kept as written.
using Json = nlohmann::ordered_json;
}  // namespace engine
