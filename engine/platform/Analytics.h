#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// Stand-in analytics client. Events are not sent anywhere: each one is kept
// in an in-memory sink (tests read it) and appended as one JSON line
// {"event": name, "params": {...}, "channel": channel} to a file in the
// player's data folder. Events sent before Start are dropped with a warning.
class Analytics {
public:
    struct Record {
        std::string event;
        Json params;  // an object
        std::string channel;
    };

    static constexpr const char* DefaultFileName = "analytics.jsonl";

    // Starts the client; the file defaults to the data folder's DefaultFileName.
    static void Start(std::string_view appKey, std::string_view channel, std::filesystem::path file = {});
    static bool started();
    static const std::string& appKey();
    static const std::string& channel();
    static const std::filesystem::path& file();

    // An event with a label (an empty label adds no parameter).
    static void Event(std::string_view eventId, std::string_view label = {});
    // An event with parameters (a JSON object; anything else counts as none).
    static void EventWithParams(std::string_view eventId, const Json& params);

    static const std::vector<Record>& sink();
    static void ClearSink();
    static void ResetForTests();
};

}  // namespace engine
