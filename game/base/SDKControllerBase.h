#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "base/TrackData.h"

// Front end of the player's key-value store, the start-up of the crash
// reporter and the analytics client, and default SDK operations for a build
// without SDKs. The wrappers only forward to the store: nothing here saves,
// the store is written out when some caller saves it.
class SDKControllerBase : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SDKControllerBase>& d) {
        d.Name("SDKControllerBase").Base<engine::MonoBehaviour>();
    }

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void DeleteAll();
    static void DeleteKey(std::string_view key);
    static bool HasKey(std::string_view key);

    // Crash reporter (app id, exception handler, debug mode), then the
    // analytics client with the publish channel's name.
    static void InitSDK();

    static float GetWindowSafeAreaHeight() { return 0.0f; }
    static float GetMenuButtonBoundingLeft() { return 0.0f; }
    static float GetMenuButtonBoundingHeight() { return 0.0f; }

    // Defaults for a build without SDKs (the game calls SDKController's).
    static void Login();
    static void Track(TrackData::TrackType trackType);
    static void CreateRewardAd();
    static void ShowFullPageAd(float probability);
    static bool HasShortCut() { return false; }
};
