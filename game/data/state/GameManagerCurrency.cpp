// GameManager: coins, gems and flags, their change events and analytics,
// the short amount text and the currency bar link of the flying effect.
#include "base/SDKControllerBase.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/platform/Analytics.h"

namespace {

struct CurrencyState {
    engine::Event<int32_t> coinChanged;
    engine::Event<int32_t> gemChanged;
    engine::Event<int32_t> flagChanged;
    GameManager::CurrencyIconLookup barIcons;
    // Limits the error in InitialBalance to one log entry, since balances may be read often.
    bool reportedMissingConfig = false;
};

// The static is built on first use, so callers need no set-up step before they subscribe or read a
// balance.
CurrencyState& State() {
    static CurrencyState state;
    return state;
}

// The configured starting balance (coins and gems); 0 before Init.
int32_t InitialBalance(bool coins) {
    const auto config = GameManager::config();
    if (!config || !config->constant) {
        if (!State().reportedMissingConfig) {
            engine::Debug::LogError("GameManager: currency read before the configuration row is chosen; starting balances read as 0");
            State().reportedMissingConfig = true;
        }
        return 0;
    }
    return coins ? config->constant->initialCoin : config->constant->initialGem;
}

// The value is saved before the event is raised, so a listener that reads the balance gets the new
// one. The event is raised even when the value equals the old one.
void Store(const char* key, int32_t value, engine::Event<int32_t>& changed) {
    SDKControllerBase::SetInt(key, value);
    engine::PlayerPrefs::Save();
    if (!changed.empty()) changed.Invoke(value);
}

void SendCurrencyEvent(const char* event, const std::string& coinType, const std::string& method, int32_t count,
                       int32_t left) {
    GameManager::Track(event, {{"coin_type", coinType},
                               {"method", method},
                               {"coin_num", std::to_string(count)},
                               {"coin_left", std::to_string(left)}});
}

}  // namespace

// The starting balance is only a default for the read and is not written back; until the first
// SetCoin it follows the configuration. The default is worked out on every call, so a read before
// the configuration is chosen logs the error even when a balance is stored.
int32_t GameManager::coin() { return SDKControllerBase::GetInt("coin", InitialBalance(true)); }
void GameManager::SetCoin(int32_t value) { Store("coin", value, State().coinChanged); }
int32_t GameManager::gem() { return SDKControllerBase::GetInt("gem", InitialBalance(false)); }
void GameManager::SetGem(int32_t value) { Store("gem", value, State().gemChanged); }
int32_t GameManager::flag() { return SDKControllerBase::GetInt("flag", 0); }
void GameManager::SetFlag(int32_t value) { Store("flag", value, State().flagChanged); }

engine::Event<int32_t>& GameManager::onCoinChanged() { return State().coinChanged; }
engine::Event<int32_t>& GameManager::onGemChanged() { return State().gemChanged; }
engine::Event<int32_t>& GameManager::onFlagChanged() { return State().flagChanged; }

// Balances have no floor or ceiling; the sums wrap like the stored 32-bit values.
static int32_t Sum(int32_t a, int32_t b) {
    // The addition is done unsigned because signed overflow is undefined in C++. 2147483647 plus 1
    // becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The balance is read again after the change, so the analytics report what is left afterwards.
// With 100 coins, AddCoin(50) raises the event with 150, then sends coin_num 50 and coin_left 150.
// Listeners run before the tracking, so a change they make to the balance shows up in coin_left.
void GameManager::AddCoin(int32_t count, const std::string& type) {
    SetCoin(Sum(coin(), count));
    TrackGetCoins("coin", type, count, coin());
}
void GameManager::AddGem(int32_t count, const std::string& type) {
    SetGem(Sum(gem(), count));
    // Analytics call this currency "diamond", while the stored key is "gem".
    TrackGetCoins("diamond", type, count, gem());
}
void GameManager::AddFlag(int32_t count, const std::string& type) {
    SetFlag(Sum(flag(), count));
    TrackGetCoins("flag", type, count, flag());
}
// Pass the cost as a positive number. Nothing here checks that the player can afford it: 30 coins
// less 50 stores -20, so callers have to compare first. The cost event still reports coin_num as
// 50.
void GameManager::ReduceCoin(int32_t count, const std::string& type) {
    SetCoin(Sum(coin(), -count));
    TrackCostCoins("coin", type, count, coin());
}
void GameManager::ReduceGem(int32_t count, const std::string& type) {
    SetGem(Sum(gem(), -count));
    TrackCostCoins("diamond", type, count, gem());
}
void GameManager::ReduceFlag(int32_t count, const std::string& type) {
    SetFlag(Sum(flag(), -count));
    TrackCostCoins("flag", type, count, flag());
}

void GameManager::TrackGetCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left) {
    SendCurrencyEvent("gt_get_coins", coinType, method, count, left);
}
void GameManager::TrackCostCoins(const std::string& coinType, const std::string& method, int32_t count, int32_t left) {
    SendCurrencyEvent("gt_cost_coins", coinType, method, count, left);
}

std::string GameManager::KM(int32_t target) { return TextFormat::ShortAmount(target); }

// Replaces any earlier lookup. Passing an empty one turns the flying effects off, because FlyFrom
// then returns early.
void GameManager::SetCurrencyBarIcons(CurrencyIconLookup lookup) { State().barIcons = std::move(lookup); }

// Purely visual: no balance changes here. Without a lookup, a start point or an icon for the
// currency, the effect is skipped silently.
static void FlyFrom(engine::Transform* begin, GameManager::Currency currency, const char* path) {
    const auto& icons = State().barIcons;
    if (!icons || !begin) return;
    engine::Transform* icon = icons(currency);
    if (!icon) return;
    GameManager::PlayFlyEffect(path, begin->position(), icon);
}

void GameManager::FlyCoinFrom(engine::Transform* begin) { FlyFrom(begin, Currency::Coin, "Effect/gold/gold"); }
void GameManager::FlyGemFrom(engine::Transform* begin) { FlyFrom(begin, Currency::Gem, "Effect/gold/gem"); }
void GameManager::FlyFlagFrom(engine::Transform* begin) { FlyFrom(begin, Currency::Flag, "Effect/gold/flag"); }

// Drops the listeners, the icon lookup and the log-once flag, but leaves stored balances alone; a
// test that needs a fresh balance has to reset it separately.
void GameManager::ResetFrameworkStateForTests() {
    CurrencyState& s = State();
    s.coinChanged.Clear();
    s.gemChanged.Clear();
    s.flagChanged.Clear();
    s.barIcons = nullptr;
    s.reportedMissingConfig = false;
    sensitivityChanged().Clear();
}
