#pragma once
#include "base/AnalyticsService.h"

// The bridge's analytics without a platform client: events go nowhere (the
// game's own analytics run through the SDK controller).
class StandaloneAnalyticsService : public AnalyticsService {
public:
    void AnalyticsCustomWithEventToken(const std::string&, const std::string&) override {}
    void AnalyticsCustom(const std::string&, const engine::Json&) override {}
    void AnalyticsCustom(const std::string&, const std::string&, const engine::Json&) override {}
    void AnalyticsCustom(const std::string&) override {}
};
