/*
 * Holds the one process-wide compliance client and creates the standalone one when it is asked for
 * while none is installed.
 */
#include "engine/platform/TapCompliance.h"

#include "engine/platform/StandaloneTapCompliance.h"

namespace engine {
namespace {
std::shared_ptr<TapCompliance>& Installed() {
    static std::shared_ptr<TapCompliance> compliance;
    return compliance;
}
}  // namespace

TapCompliance& TapCompliance::Instance() {
    if (!Installed()) Installed() = std::make_shared<StandaloneTapCompliance>();
    return *Installed();
}

// Drops the holder's share of the old client, so a reference kept from Instance may dangle.
// Installing null brings the standalone one back at the next Instance.
void TapCompliance::Install(std::shared_ptr<TapCompliance> compliance) { Installed() = std::move(compliance); }

void TapCompliance::ResetForTests() { Installed().reset(); }

}  // namespace engine
