#pragma once
#include <string>
#include <vector>

// Reading the ad platform's JSON replies. Nothing here throws: a body that
// cannot be read says so in `error`.
struct AdPlatformReply {
    enum class Login { Accepted, Refused, Unreadable };
    struct LoginResult {
        Login outcome = Login::Unreadable;
        std::string userId;  // Accepted: "data"."user_id" as text
        std::string error;   // Unreadable: why
    };
    struct Activity {
        bool present = false;  // "data" holds at least one object
        std::string element;   // the first element as JSON text
        std::string imgUrl;
        std::string jumpUrl;
        std::string error;  // the body is no JSON object
    };

    static LoginResult ReadLogin(const std::string& body);
    static Activity ReadActivity(const std::string& body);
};
