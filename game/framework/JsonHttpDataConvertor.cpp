/*
 * Sends the message's own JSON text as the body and lets the answer message parse itself, ignoring
 * the headers in both directions.
 */
#include "framework/JsonHttpDataConvertor.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

std::string JsonHttpDataConvertor::ConvertSendNetDataToBytes(const HttpSendPackage& sendNetPackage, const Header&) {
    return sendNetPackage.ToText();
}

std::shared_ptr<HttpRevPackage> JsonHttpDataConvertor::FillRevNetData(std::shared_ptr<HttpRevPackage> relevantRevPackage,
                                                                      const std::string& revNetPackageJson,
                                                                      const Header&) {
    if (!engine::Json::accept(revNetPackageJson)) {
        engine::Debug::LogError("HttpManager: the answer is not JSON (" + std::to_string(revNetPackageJson.size()) + " bytes)");
        return nullptr;
    }
    // Null comes back for a failed parse and also for valid JSON when no message was given to
    // fill.
    if (relevantRevPackage && !relevantRevPackage->FromText(revNetPackageJson)) return nullptr;
    return relevantRevPackage;
}
