/*
 * Counts impacts in an atomic, so concurrent calls are not lost, and logs the strength as its
 * number: Heavy appears as 2.
 */
#include "engine/platform/Haptics.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<int> sImpacts{0};
}

void Haptics::Impact(Strength strength) {
    ++sImpacts;
    Debug::LogVerbose("Haptics: impact " + std::to_string(static_cast<int>(strength)) + " (no effect)");
}

int Haptics::impactCount() { return sImpacts; }
void Haptics::ResetForTests() { sImpacts = 0; }

}  // namespace engine
