/*
 * Turns reply bodies of the ad platform into plain result structs. Both readers parse through one
 * helper that yields null for anything but a JSON object, then check a field's presence and type
 * before reading it. A login ends in one of three outcomes, while a readable activity reply
 * without elements is an absent activity rather than an error.
 */
#include "services/AdPlatformReply.h"

#include "engine/core/Json.h"

namespace {

// Parsing with exceptions turned off gives a discarded value on bad text; that, an array or a bare
// scalar all come back as null, which the readers test for.
engine::Json ParseObject(const std::string& body) {
    engine::Json json = engine::Json::parse(body, nullptr, false);
    return json.is_object() ? json : engine::Json();
}

// A scalar as the platform's id text: numbers as their decimal digits.
bool ScalarText(const engine::Json& value, std::string& out) {
    if (value.is_string()) out = value.get<std::string>();
    else if (value.is_number_integer() || value.is_number_unsigned()) out = value.dump();
    else if (value.is_number_float()) {
        const double d = value.get<double>();
        // A float holding a whole number loses its fraction, so 12.0 gives "12", while 12.5 keeps
        // its JSON text.
        if (d != static_cast<double>(static_cast<long long>(d))) {
            out = value.dump();
        } else {
            out = std::to_string(static_cast<long long>(d));
        }
    } else if (value.is_boolean()) out = value.get<bool>() ? "True" : "False";
    else return false;
    return true;
}

}  // namespace

AdPlatformReply::LoginResult AdPlatformReply::ReadLogin(const std::string& body) {
    LoginResult r;
    const engine::Json json = ParseObject(body);
    if (json.is_null()) {
        r.error = "the reply is not a JSON object";
        return r;
    }
    const auto errnoField = json.find("errno");
    if (errnoField == json.end() || !(errnoField->is_number_integer() || errnoField->is_number_unsigned())) {
        r.error = "the reply has no integer \"errno\"";
        return r;
    }
    if (errnoField->get<long long>() != 1) {
        r.outcome = Login::Refused;
        return r;
    }
    const auto data = json.find("data");
    // The tests must run in this order: on a const object, operator[] needs the key to exist. A
    // null, array or object id fails ScalarText and leaves the outcome Unreadable.
    if (data == json.end() || !data->is_object() || !data->contains("user_id") ||
        !ScalarText((*data)["user_id"], r.userId)) {
        r.error = "an accepted reply without \"data\".\"user_id\"";
        return r;
    }
    r.outcome = Login::Accepted;
    return r;
}

AdPlatformReply::Activity AdPlatformReply::ReadActivity(const std::string& body) {
    Activity a;
    const engine::Json json = ParseObject(body);
    if (json.is_null()) {
        a.error = "the reply is not a JSON object";
        return a;
    }
    const auto data = json.find("data");
    if (data == json.end() || !data->is_array() || data->empty()) return a;
    const engine::Json& first = (*data)[0];
    a.present = true;
    // The text is kept whatever the element's type; the two addresses are filled only from string
    // members of an object and otherwise stay empty.
    a.element = first.dump();
    if (first.is_object()) {
        if (first.contains("img_url") && first["img_url"].is_string()) a.imgUrl = first["img_url"].get<std::string>();
        if (first.contains("jump_url") && first["jump_url"].is_string())
            a.jumpUrl = first["jump_url"].get<std::string>();
    }
    return a;
}
