#pragma once
#include <string>

// What the host application does for the game: quitting, rating, e-mail,
// sharing and key-value pairs handed to the native side.
class AppShellService {
public:
    virtual ~AppShellService() = default;
    virtual void SendEmail(const std::string& subject, const std::string& recipients,
                           const std::string& emailBody) = 0;
    virtual void SetKeyValue2NativeCode(const std::string& key, const std::string& value) = 0;
    virtual void QuitApp() = 0;
    virtual void RateByUrl() = 0;
    virtual void RateInGame() = 0;
    virtual bool CanRateInGame() = 0;
    virtual void Share(const std::string& text, const std::string& imagePath) = 0;
    virtual bool appTrackingTransparencyEnable() const = 0;
};
