#pragma once
#include <cstdint>

namespace engine {

// How many times an object's layer has been set in this engine (a service
// of it): systems that keep a copy of layers look at them again only after
// the count moved.
struct LayerChanges {
    uint64_t count = 0;
};

}  // namespace engine
