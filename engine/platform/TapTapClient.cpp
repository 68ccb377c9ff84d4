/*
 * Holds the one process-wide account client, creating the standalone one on the first request that
 * finds none installed.
 */
#include "engine/platform/TapTapClient.h"

#include "engine/platform/StandaloneTapTapClient.h"

namespace engine {
namespace {
std::shared_ptr<TapTapClient>& Installed() {
    static std::shared_ptr<TapTapClient> client;
    return client;
}
}  // namespace

TapTapClient& TapTapClient::Instance() {
    if (!Installed()) Installed() = std::make_shared<StandaloneTapTapClient>();
    return *Installed();
}

// Fetch Instance again after this: a reference to the previous client may dangle. Null has the
// same effect as ResetForTests.
void TapTapClient::Install(std::shared_ptr<TapTapClient> client) { Installed() = std::move(client); }

void TapTapClient::ResetForTests() { Installed().reset(); }

}  // namespace engine
