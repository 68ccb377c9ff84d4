#pragma once
#include "base/AppShellService.h"

// The host application without a native side: every request is a log line
// and the game keeps running.
class StandaloneAppShell : public AppShellService {
public:
    void SendEmail(const std::string& subject, const std::string& recipients,
                   const std::string& emailBody) override;
    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    void QuitApp() override;
    void RateByUrl() override;
    void RateInGame() override;
    bool CanRateInGame() override { return false; }
    void Share(const std::string& text, const std::string& imagePath) override;
    bool appTrackingTransparencyEnable() const override { return true; }
};
