/*
 * Keeps both look-ups in one shared static and calls them afresh on each request, so no bridge
 * pointer is cached here.
 */
#include "base/PlatformBridge.h"

#include <utility>

namespace {

struct Lookups {
    PlatformBridge::Lookup instance;
    PlatformBridge::Lookup existing;
};

// Built on first use, so Install does not depend on the initialisation order of statics in other
// files.
Lookups& Installed() {
    static Lookups lookups;
    return lookups;
}

}  // namespace

void PlatformBridge::Install(Lookup instance, Lookup existing) {
    Installed() = Lookups{std::move(instance), std::move(existing)};
}

bool PlatformBridge::installed() { return static_cast<bool>(Installed().instance); }

TovuApplication* PlatformBridge::Instance() {
    const Lookups& lookups = Installed();
    return lookups.instance ? lookups.instance() : nullptr;
}

TovuApplication* PlatformBridge::Existing() {
    const Lookups& lookups = Installed();
    return lookups.existing ? lookups.existing() : nullptr;
}

void PlatformBridge::ResetForTests() { Installed() = Lookups{}; }
