/*
 * Grants purchases locally by setting a flag of 1 under the product id in the player's store.
 */
#include "app/standalone/StandalonePurchaseService.h"

#include "base/SDKControllerBase.h"
#include "engine/store/PlayerPrefs.h"

void StandalonePurchaseService::IapBuy(const std::string& productIdentifier,
                                       const TovuApplication::PurchaseCallback& callback) {
    // Without a callback nothing is bought or recorded.
    if (!callback) return;
    SDKControllerBase::SetInt(productIdentifier, 1);
    // The flag is saved before the callback runs, so the callback already finds the purchase
    // stored.
    engine::PlayerPrefs::Save();
    // A store build never gets here: its purchases come from the store.
    callback(true, productIdentifier, "standalone-receipt:" + productIdentifier);
}

void StandalonePurchaseService::IapRestore(const TovuApplication::RestoreCallback& callback) {
    if (callback) callback(std::nullopt, std::nullopt);
}
