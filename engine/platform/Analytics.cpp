/*
 * Both event calls end in Send, which under one mutex drops the event if Start has not run, and
 * otherwise stamps it with the current channel, appends it to the file and keeps it in memory.
 * Start sets the channel and file for later events; records already kept retain their old channel.
 * Clearing the sink leaves the file and the started state alone.
 */
#include "engine/platform/Analytics.h"

#include <fstream>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AnalyticsState {
    bool started = false;
    std::string appKey;
    std::string channel;
    std::filesystem::path file;
    std::vector<Analytics::Record> sink;
    bool writeFailureLogged = false;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// The caller holds the mutex. The file is opened afresh for each event in append mode, so earlier
// lines stay.
void Append(AnalyticsState& s, const Analytics::Record& record) {
    Json line = Json::object();
    line["event"] = record.event;
    line["params"] = record.params;
    line["channel"] = record.channel;
    std::ofstream out(s.file, std::ios::app | std::ios::binary);
    if (out) out << JsonUtils::Dump(line) << '\n';
    // A failed open skips the write but is still caught here. The flag limits the log to one error
    // until Start or a reset clears it.
    if (!out && !s.writeFailureLogged) {
        s.writeFailureLogged = true;
        Debug::LogError("Analytics: cannot write " + s.file.string() + "; events stay in memory only");
    }
}

void Send(std::string_view eventId, Json params) {
    std::lock_guard lock(Mutex());
    AnalyticsState& s = State();
    if (!s.started) {
        Debug::LogWarning("Analytics: event " + std::string(eventId) + " dropped, the client is not started");
        return;
    }
    // An array, a string or null becomes an empty object, so a record's params are always an
    // object.
    if (!params.is_object()) params = Json::object();
    Analytics::Record record{std::string(eventId), std::move(params), s.channel};
    if (!s.file.empty()) Append(s, record);
    // Moved only now, since Append still had to read the record.
    s.sink.push_back(std::move(record));
}

}  // namespace

void Analytics::Start(std::string_view appKey, std::string_view channel, std::filesystem::path file) {
    std::lock_guard lock(Mutex());
    AnalyticsState& s = State();
    s.started = true;
    s.appKey = std::string(appKey);
    s.channel = std::string(channel);
    s.file = file.empty() ? std::filesystem::path(Application::persistentDataPath()) / DefaultFileName : std::move(file);
    s.writeFailureLogged = false;
    Debug::LogVerbose("Analytics: started for channel " + s.channel + ", events in " + s.file.string());
}

bool Analytics::started() { return State().started; }
const std::string& Analytics::appKey() { return State().appKey; }
const std::string& Analytics::channel() { return State().channel; }
const std::filesystem::path& Analytics::file() { return State().file; }

void Analytics::Event(std::string_view eventId, std::string_view label) {
    Json params = Json::object();
    if (!label.empty()) params["label"] = std::string(label);
    Send(eventId, std::move(params));
}

void Analytics::EventWithParams(std::string_view eventId, const Json& params) { Send(eventId, params); }

const std::vector<Analytics::Record>& Analytics::sink() { return State().sink; }

void Analytics::ClearSink() {
    std::lock_guard lock(Mutex());
    State().sink.clear();
}

void Analytics::ResetForTests() {
    std::lock_guard lock(Mutex());
    State() = AnalyticsState{};
}

}  // namespace engine
