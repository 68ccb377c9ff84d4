#pragma once
#include "engine/scene/ComponentDecl.h"
#include <optional>
#include <string>

#include "app/TovuApplicationImp.h"

// The entry component on the first scene's application object. Its creation
// step runs the game's start-up sequence; it is also the process-wide
// singleton through which the game reaches the application bridge.
class GameApplication : public TovuApplicationImp {
public:
    static void Declare(engine::ComponentDecl<GameApplication>& d) {
        d.Name("GameApplication").Base<engine::MonoBehaviour>();
    }

    // Name of the first game scene; empty: no splash, no scene switch.
    static std::string& StartupScene();
    // The language the configuration tables asked for, recorded when no
    // language is forced.
    static std::optional<std::string>& Language();

    // The singleton; created on a new object when none exists yet.
    static GameApplication* Instance();
    // The singleton when one is alive, without creating it.
    static GameApplication* Existing();
    // Hands the singleton to the lower layers as their application bridge.
    static void InstallAsPlatformBridge();

    // The start button: banner, then the first game scene.
    void EnterGameScene();
    // Real-name and anti-addiction hooks; run once by the start-up sequence.
    void LauchRealNameSystem();

    bool isOversea() const;
    bool myselfChannel() const;

    // The language hook the start-up sequence installs on the tables.
    static std::string ConvertLanguage(const std::string& language);

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void OnRealNameVerifiedInfo(const RealNameVerifiedModel& model);
    void OnAntiAddiction(const AntiAddictionResultModel& model);
    void ScheduleReminders();

    int languageHookId_ = 0;
};
