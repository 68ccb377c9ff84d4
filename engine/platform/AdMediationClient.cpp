/*
 * Holds one process-wide ad client: Instance returns what Install put there, and makes the
 * standalone client when nothing is installed, be it on first use or after a reset.
 */
#include "engine/platform/AdMediationClient.h"

#include "engine/platform/StandaloneAdMediationClient.h"

namespace engine {
namespace {
std::shared_ptr<AdMediationClient>& Installed() {
    static std::shared_ptr<AdMediationClient> client;
    return client;
}
}  // namespace

AdMediationClient& AdMediationClient::Instance() {
    if (!Installed()) Installed() = std::make_shared<StandaloneAdMediationClient>();
    return *Installed();
}

void AdMediationClient::Install(std::shared_ptr<AdMediationClient> client) { Installed() = std::move(client); }

void AdMediationClient::ResetForTests() { Installed().reset(); }

}  // namespace engine
