// Native messages: the native side calls these by name on the object
// "__tovuapplication__". Arguments are read strictly; a malformed one is
// logged and the message dropped before it touches the store or any event.
#include "base/NativeMessage.h"
#include "base/SDKControllerBase.h"
#include "base/TovuApplication.h"
#include "base/IapCatalogue.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/audio/AudioListener.h"

namespace {

void Nav(const std::string& message) { engine::Debug::Log("NAV-" + message); }

// Logs the reason and returns void, so a void handler can write "return Dropped(...)" and leave in
// the same statement, before any later step runs.
void Dropped(const std::string& message, const std::string& reason) {
    engine::Debug::LogError("NAV-" + message + ": malformed argument (" + reason + "), message dropped");
}

// Reports the byte length in place of the text, so a handler can record that a receipt arrived:
// "abc" gives "receipt of 3 characters".
std::string ReceiptNote(const std::string& receipt) {
    return "receipt of " + std::to_string(receipt.size()) + " characters";
}

// Accepts 1 to 2 and -8 to -1. Zero lies in neither range, so a message carrying 0 is refused, as
// are 3 and -9.
bool IsRealNameResult(int32_t v) { return (v >= 1 && v <= 2) || (v >= -8 && v <= -1); }

}  // namespace

// Holds the same 18 names that RegisterNativeMessages binds; a message added to one list has to be
// added to the other by hand. The vector is a function-local static, built on the first call, so
// the returned reference stays valid between calls.
const std::vector<std::string>& TovuApplication::NativeMessageNames() {
    static const std::vector<std::string> names = {
        "callback_bannerWasShowed",       "callback_bannerWasClicked",
        "callback_didCompleteAdWithTag",  "callback_didFailToCompleteAdWithTag",
        "callback_didShowAdWithTag",      "callback_didHideAdWithTag",
        "callback_didClickAdWithTag",     "callback_restoreFailed",
        "callback_restoreFinished",       "callback_restoreTransaction",
        "callback_completeTransaction",   "callback_failedTransaction",
        "callback_updateProductIdentifiers", "callback_completeFacebookLogin",
        "callback_failedFacebookLogin",   "callback_realNameVerified",
        "callback_realNameVerifiedInfoGetted", "callback_antiAddictionNotified",
    };
    return names;
}

// Binds each message name to a member function through two small adapters, chosen by whether the
// handler wants the message text. The stored lambdas capture a raw this, so they must not be run
// once the object is gone.
void TovuApplication::RegisterNativeMessages() {
    using Handler = void (TovuApplication::*)();
    using ValueHandler = void (TovuApplication::*)(const std::string&);
    // Drops the text that arrives with the message, so whatever the native side sends along with
    // these names has no effect.
    const auto plain = [this](const char* name, Handler handler) {
        RegisterMessage(name, [this, handler](const std::string&) { (this->*handler)(); });
    };
    // Hands the text over unparsed; splitting, number parsing and range checks are left to the
    // individual handler.
    const auto valued = [this](const char* name, ValueHandler handler) {
        RegisterMessage(name, [this, handler](const std::string& value) { (this->*handler)(value); });
    };
    plain("callback_bannerWasShowed", &TovuApplication::callback_bannerWasShowed);
    plain("callback_bannerWasClicked", &TovuApplication::callback_bannerWasClicked);
    plain("callback_didCompleteAdWithTag", &TovuApplication::callback_didCompleteAdWithTag);
    plain("callback_didFailToCompleteAdWithTag", &TovuApplication::callback_didFailToCompleteAdWithTag);
    plain("callback_didShowAdWithTag", &TovuApplication::callback_didShowAdWithTag);
    plain("callback_didHideAdWithTag", &TovuApplication::callback_didHideAdWithTag);
    plain("callback_didClickAdWithTag", &TovuApplication::callback_didClickAdWithTag);
    plain("callback_restoreFailed", &TovuApplication::callback_restoreFailed);
    plain("callback_restoreFinished", &TovuApplication::callback_restoreFinished);
    valued("callback_restoreTransaction", &TovuApplication::callback_restoreTransaction);
    valued("callback_completeTransaction", &TovuApplication::callback_completeTransaction);
    plain("callback_failedTransaction", &TovuApplication::callback_failedTransaction);
    valued("callback_updateProductIdentifiers", &TovuApplication::callback_updateProductIdentifiers);
    valued("callback_completeFacebookLogin", &TovuApplication::callback_completeFacebookLogin);
    plain("callback_failedFacebookLogin", &TovuApplication::callback_failedFacebookLogin);
    valued("callback_realNameVerified", &TovuApplication::callback_realNameVerified);
    valued("callback_realNameVerifiedInfoGetted", &TovuApplication::callback_realNameVerifiedInfoGetted);
    valued("callback_antiAddictionNotified", &TovuApplication::callback_antiAddictionNotified);
}

void TovuApplication::callback_bannerWasShowed() {
    Nav("callback_bannerWasShowed");
    onBannerWasShowed.Invoke();
}

void TovuApplication::callback_bannerWasClicked() {
    Nav("callback_bannerWasClicked");
    onBannerWasClicked.Invoke();
}

// The flag is raised before the event, so a listener that reads HasGettedADRewards already sees
// true.
void TovuApplication::callback_didCompleteAdWithTag() {
    Nav("callback_didCompleteAdWithTag");
    HasGettedADRewards = true;
    onDidCompleteAdRewards.Invoke();
}

void TovuApplication::callback_didFailToCompleteAdWithTag() {
    Nav("callback_didFailToCompleteAdWithTag");
    HasGettedADRewards = false;
    onDidCompleteAdRewardsFailed.Invoke();
}

// Clears the reward flag left by an earlier ad, so a true value seen afterwards was set since this
// ad appeared. Sound is muted before listeners run.
void TovuApplication::callback_didShowAdWithTag() {
    Nav("callback_didShowAdWithTag");
    HasGettedADRewards = false;
    engine::AudioListener::SetVolume(0.0f);
    onDidShowAd.Invoke();
}

// Ends the mute begun in callback_didShowAdWithTag by setting full volume. HasGettedADRewards is
// left alone, so listeners of onDidHideAd can still read whether the ad earned its reward.
void TovuApplication::callback_didHideAdWithTag() {
    Nav("callback_didHideAdWithTag");
    engine::AudioListener::SetVolume(1.0f);
    onDidHideAd.Invoke();
}

void TovuApplication::callback_didClickAdWithTag() {
    Nav("callback_didClickAdWithTag");
    onADWasClicked.Invoke();
}

void TovuApplication::callback_restoreFailed() {
    Nav("callback_restoreFailed");
    onIapRestoreFailed.Invoke();
}

// Stores nothing itself: products are recorded one message at a time by
// callback_restoreTransaction, and this one only raises its event.
void TovuApplication::callback_restoreFinished() {
    Nav("callback_restoreFinished");
    onIapRestoreFinished.Invoke();
}

// Needs exactly two pieces: "gems#%#abc" yields product "gems" and receipt "abc". An empty receipt
// is accepted, an empty product id is not.
void TovuApplication::callback_restoreTransaction(const std::string& value) {
    const char* name = "callback_restoreTransaction";
    const auto pieces = NativeMessage::SplitExactly(value, 2, kMessageSeparator);
    if (!pieces) return Dropped(name, "expected a product id and a receipt joined by \"#%#\"");
    const std::string& productId = (*pieces)[0];
    const std::string& receipt = (*pieces)[1];
    // The id becomes the storage key below, so an empty one has to be stopped here.
    if (productId.empty()) return Dropped(name, "empty product id");
    // The receipt is a purchase secret: only its length goes to the log.
    Nav(std::string(name) + ": [" + productId + "] " + ReceiptNote(receipt));
    // Writes 1 under the product id and saves before raising the event, so listeners run after the
    // purchase is recorded. A repeated message writes the same 1 again but raises the event again
    // too.
    SDKControllerBase::SetInt(productId, 1);
    engine::PlayerPrefs::Save();
    onIapRestored.Invoke(productId, receipt);
}

// The message carries only the receipt. The product is taken from LastIapProductIdentifier, which
// therefore has to name the purchase in progress when this message arrives.
void TovuApplication::callback_completeTransaction(const std::string& receipt) {
    Nav("callback_completeTransaction: [" + LastIapProductIdentifier + "] " + ReceiptNote(receipt));
    // Without an id there is no key to store under, so the write is skipped; the event is still
    // raised, with an empty product id.
    if (!LastIapProductIdentifier.empty()) {
        SDKControllerBase::SetInt(LastIapProductIdentifier, 1);
        engine::PlayerPrefs::Save();
    }
    onIapPurchased.Invoke(true, LastIapProductIdentifier, receipt);
}

// Shares onIapPurchased with the success case, so listeners must test the first argument. Nothing
// is stored, and the receipt is empty.
void TovuApplication::callback_failedTransaction() {
    Nav("callback_failedTransaction");
    onIapPurchased.Invoke(false, LastIapProductIdentifier, "");
}

// Listeners are told only when Merge returns true.
void TovuApplication::callback_updateProductIdentifiers(const std::string& json) {
    Nav("callback_updateProductIdentifiers =>" + json);
    if (Catalogue().Merge(json)) onIapProductUpdated.Invoke();
}

// The user id is passed on as received but kept out of the log line.
void TovuApplication::callback_completeFacebookLogin(const std::string& userId) {
    Nav("callback_completeFacebookLogin");
    onFacebookLogin.Invoke(true, userId);
}

void TovuApplication::callback_failedFacebookLogin() {
    Nav("callback_failedFacebookLogin");
    onFacebookLogin.Invoke(false, "");
}

// Checks in two stages before the cast: the text must parse as an integer, then be a known result.
// "-3" is delivered, "0" parses but is dropped, and "abc" fails at the first stage.
void TovuApplication::callback_realNameVerified(const std::string& value) {
    const auto code = NativeMessage::ParseInt(value);
    if (!code) return Dropped("callback_realNameVerified", "\"" + value + "\" is not a decimal integer");
    if (!IsRealNameResult(*code))
        return Dropped("callback_realNameVerified", std::to_string(*code) + " is not a verification result");
    onRealNameVerified.Invoke(static_cast<RealNameVerifiedResult>(*code));
}

// Only the exact text "1" counts as true. "1#%#0" gives verified and not adult; any other piece,
// even "true", reads as false.
void TovuApplication::callback_realNameVerifiedInfoGetted(const std::string& value) {
    const auto pieces = NativeMessage::SplitExactly(value, 2, kMessageSeparator);
    if (!pieces)
        return Dropped("callback_realNameVerifiedInfoGetted",
                       "\"" + value + "\" is not two flags joined by \"#%#\"");
    // Comes after the split, so a malformed message is logged even when nobody listens.
    if (onRealNameVerifiedInfoGetted.empty()) return;
    RealNameVerifiedModel model;
    model.isRealNameVerified = (*pieces)[0] == "1";
    model.isAdult = (*pieces)[1] == "1";
    onRealNameVerifiedInfoGetted.Invoke(model);
}

// Expects remaining time, policy and limit type in that order. "3600#%#2#%#0" gives remainingTime
// 3600, policy 2 and limit type 0. The remaining time has no range check, so a negative number is
// passed on.
void TovuApplication::callback_antiAddictionNotified(const std::string& value) {
    const char* name = "callback_antiAddictionNotified";
    const auto pieces = NativeMessage::SplitExactly(value, 3, kMessageSeparator);
    if (!pieces) return Dropped(name, "\"" + value + "\" is not three integers joined by \"#%#\"");
    const auto remaining = NativeMessage::ParseInt((*pieces)[0]);
    const auto policy = NativeMessage::ParseInt((*pieces)[1]);
    const auto limit = NativeMessage::ParseInt((*pieces)[2]);
    // All three results must hold a value before the lines below dereference them.
    if (!remaining || !policy || !limit) return Dropped(name, "\"" + value + "\" holds a piece that is not an integer");
    // A static_cast to an enum does not check its input, so the ranges, 1 to 4 for the policy and
    // 0 to 5 for the limit, are enforced here, before the model is filled.
    if (*policy < 1 || *policy > 4) return Dropped(name, std::to_string(*policy) + " is not a policy");
    if (*limit < 0 || *limit > 5) return Dropped(name, std::to_string(*limit) + " is not a limit type");
    if (onAntiAddictionNotified.empty()) return;
    AntiAddictionResultModel model;
    model.remainingTime = *remaining;
    model.antiAddictionPolicy = static_cast<AntiAddictionPolicy>(*policy);
    model.limitType = static_cast<AntiAddictionLimitType>(*limit);
    onAntiAddictionNotified.Invoke(model);
}
