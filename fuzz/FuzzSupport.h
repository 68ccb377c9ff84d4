#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"

// What every fuzz target shares: the input as text, a quiet log, and for
// targets that build objects one engine for the whole run.
namespace moto_fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() { engine::Debug::SetQuiet(true); }

inline engine::Engine& SharedEngine() {
    static const auto engine = [] {
        QuietLog();
        auto e = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 1});
        engine::RegisterEngineAreas();
        return e;
    }();
    return *engine;
}

}  // namespace moto_fuzz
