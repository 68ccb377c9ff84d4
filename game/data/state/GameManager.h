#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/math/Vector3.h"
#include "framework/TextFormat.h"

class MainTemplate;
namespace engine {
class Transform;
}

// The game's process-wide state. This part holds the start-up step and the
// members the application shell calls; currencies, ads control, rewards and
// tracking join it with the game-data screens.
class GameManager {
public:
    // App tag, first-launch time and the configuration row in force (the
    // first use of the configuration tables). Run once at start-up.
    static void Init();
    static bool initialized();

    static const std::string& appTagMainKey();  // "1001" until Init
    static int appTagRegLv();                   // -1 unless the app tag asks for 2 or 3
    static int64_t firstLaunchTicks();
    static std::shared_ptr<const MainTemplate> config();

    // Real-name verification required (not stored).
    static bool needRealNameVerified();
    static void SetNeedRealNameVerified(bool value);
    static engine::Event<>& realNameVerifiedStateChanged();

    // The text of a string-table key; the key itself (logged) when missing.
    static std::string GetText(const std::string& key);

    // The start button's banner request: hides the banner; showing it again
    // is decided by the ads control.
    static void ShowBanner();

    // ==== clock, currencies, texts, effects, time scale, sensitivity =========
    // (GameManagerClock.cpp, GameManagerCurrency.cpp, GameManagerText.cpp,
    // GameManagerEffects.cpp)

    // Clock: local wall-clock time of the device in 100 ns ticks since 0001-01-01.
    static int32_t nowDay();           // local ticks / one day
    static int64_t nowTime();          // local ticks / one second
    static int64_t nextDay00Time();    // the next local midnight, in local seconds
    static int64_t secondsToNextDay(); // real seconds until the next local midnight (23 or 25 h on a clock change)
    static bool isPlayIn24hours();     // less than a day since the first start

    // Currencies: read from the store at every access, written through with a
    // save; each write raises its change event with the new balance.
    enum class Currency { Coin, Gem, Flag };
    static int32_t coin();
    static void SetCoin(int32_t value);
    static int32_t gem();
    static void SetGem(int32_t value);
    static int32_t flag();
    static void SetFlag(int32_t value);
    static engine::Event<int32_t>& onCoinChanged();
    static engine::Event<int32_t>& onGemChanged();
    static engine::Event<int32_t>& onFlagChanged();
    static void AddCoin(int32_t count, const std::string& type);
    static void AddGem(int32_t count, const std::string& type);
    static void AddFlag(int32_t count, const std::string& type);
    static void ReduceCoin(int32_t count, const std::string& type);
    static void ReduceGem(int32_t count, const std::string& type);
    static void ReduceFlag(int32_t count, const std::string& type);
    // Currency analytics ("gt_get_coins", "gt_cost_coins").
    static void TrackGetCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left);
    static void TrackCostCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left);

    // Short amount text: "999", "1.9K", "1.2M".
    static std::string KM(int32_t target);

    // Flying currency towards the currency bar. The bar installs the lookup
    // of its icons while it is up (null: no bar, nothing flies).
    using CurrencyIconLookup = std::function<engine::Transform*(Currency)>;
    static void SetCurrencyBarIcons(CurrencyIconLookup lookup);
    static void FlyCoinFrom(engine::Transform* begin);
    static void FlyGemFrom(engine::Transform* begin);
    static void FlyFlagFrom(engine::Transform* begin);
    static void PlayFlyEffect(const std::string& path, const engine::Vector3& begin, engine::Transform* end);

    // Texts: the string table's text (a composite format with arguments),
    // shaped for right-to-left languages.
    static std::string GetText(const std::string& key, std::initializer_list<FormatArg> objs);
    static std::string GetText(const std::string& key, const std::vector<FormatArg>& objs);
    static std::string GetTextWithAppendText(const std::string& key, const std::string& appendText,
                                             const std::vector<FormatArg>& objs);
    static std::string GetRank(int rank);
    static std::string GetTimeLimitDescription();

    // Effects from the resources folder.
    static engine::Transform* PlayEffect(const std::string& name, engine::Transform* parent);
    static engine::Transform* PlayITOEffect(const std::string& name, engine::Transform* parent, float delayDestroy);
    static void PlayFlash(engine::Transform* parent);
    static void TranslateEffectSimulationWorldToCustom(engine::Transform* node, engine::Transform* customSpace);

    // The engine time scale, tweened on unscaled time; one such tween at a time.
    static constexpr const char* kTimeScaleTweenId = "SetTimeScale";
    static void SetTimeScale(float timeScale, float duration, float delay);
    static void KillTimeScale();

    // Steering sensitivity.
    static float sensitivityFactor();
    static void SetSensitivityFactor(float value);
    static float sensitivityValue();
    static engine::Event<>& sensitivityChanged();

    // Drops the handlers of the events above (tests).
    static void ResetFrameworkStateForTests();
    // ==== end of clock, currencies, texts, effects ==============================

    static void ResetForTests();
};
