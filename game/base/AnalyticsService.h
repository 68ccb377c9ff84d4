#pragma once
#include <string>

#include "engine/core/Json.h"

// The platform's analytics sink: custom events by name, with an event token
// or with values.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void AnalyticsCustomWithEventToken(const std::string& eventName,
                                               const std::string& eventToken) = 0;
    virtual void AnalyticsCustom(const std::string& eventName, const engine::Json& values) = 0;
    virtual void AnalyticsCustom(const std::string& eventName, const std::string& key,
                                 const engine::Json& value) = 0;
    virtual void AnalyticsCustom(const std::string& eventName) = 0;
};
