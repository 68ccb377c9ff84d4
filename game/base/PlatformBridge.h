#pragma once
#include <functional>

class TovuApplication;

// How the layers below the composition root reach the application bridge.
// The composition root installs the two look-ups once at start-up; until then
// (and in tests that run a lower layer alone) there is no bridge and callers
// fall back to the standalone answer they document.
class PlatformBridge {
public:
    using Lookup = std::function<TovuApplication*()>;

    // `instance` may create the bridge; `existing` never does.
    static void Install(Lookup instance, Lookup existing);
    static bool installed();

    // The bridge, created when none is alive yet; null before Install.
    static TovuApplication* Instance();
    // The live bridge, or null.
    static TovuApplication* Existing();

    // Tests: forget the installed look-ups.
    static void ResetForTests();
};
