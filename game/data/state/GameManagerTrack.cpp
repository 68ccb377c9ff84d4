// GameManager: the one way out for the "gt_" analytics events.
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/Json.h"
#include "engine/platform/Analytics.h"

// Sends analytics events: this overload turns the parameters into a JSON object, adds the channel
// and hands it to the engine, and the shorter overloads and the helpers for guides and equipment
// end up here. The channel is written after the parameters, so it replaces a parameter of that
// name, and when a key is repeated the later value wins.
void GameManager::Track(const std::string& eventName, const TrackParams& parameters) {
    engine::Json values = engine::Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    values["channel"] = std::string(ChannelTypeName(PublishSettingData::channelType()));
    engine::Analytics::EventWithParams(eventName, values);
}

void GameManager::Track(const std::string& eventName, const std::string& key, const std::string& value) {
    Track(eventName, TrackParams{{key, value}});
}

// The event still carries the channel, which is added for an empty parameter list too.
void GameManager::Track(const std::string& eventName) { Track(eventName, TrackParams{}); }

void GameManager::TrackWithEventToken(const std::string& eventName, const std::string& eventDesc,
                                      const std::vector<std::string>& /*eventTokens*/) {
    // The description becomes the parameter's key, with an empty value, and the event tokens are
    // not sent.
    Track(eventName, eventDesc, "");
}

// These are the names sent to analytics; the keys of the stored flags come from GuideKey. A new
// step needs an entry in both, or its name is sent empty.
std::string_view GameManager::GuideName(eTrackGuideType step) {
    switch (step) {
        case eTrackGuideType::trialstick: return "trialstick";
        case eTrackGuideType::getstick: return "getstick";
        case eTrackGuideType::buystick: return "buystick";
        case eTrackGuideType::usestick: return "usestick";
        case eTrackGuideType::upgradestick: return "upgradestick";
        case eTrackGuideType::clickchallenge: return "clickchallenge";
        case eTrackGuideType::clicknewyear: return "clicknewyear";
        case eTrackGuideType::clickchallengeboss: return "clickchallengeboss";
        case eTrackGuideType::clickgrade: return "clickgrade";
    }
    return {};
}

// SetGuide calls this on each change of a flag. The event carries the step but not whether the
// guide was switched on or off.
void GameManager::TrackGuide(eTrackGuideType step) {
    Track("gt_guide", TrackParams{{"guide_id", std::to_string(static_cast<int>(step))},
                                  {"guide_name", std::string(GuideName(step))}});
}

// The level is always sent as "1", whatever the item; only the quality comes from the caller.
void GameManager::TrackGetEqu(std::string_view itemTypeName, const std::string& key, int qualityLevel,
                              const std::string& method) {
    Track("gt_get_equ", TrackParams{{"equ_id", key},
                                    {"equ_position", std::string(itemTypeName)},
                                    {"equ_qua", std::to_string(qualityLevel)},
                                    {"equ_lev", "1"},
                                    {"method", method}});
}
