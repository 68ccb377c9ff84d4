#pragma once
#include "base/PurchaseService.h"

// Purchases without a store: a purchase with a callback succeeds at once and
// is remembered (saved) in the player's store; a restore reports nothing.
class StandalonePurchaseService : public PurchaseService {
public:
    bool IapCanBuy() override { return true; }
    void SyncNetIapProducts() override {}
    void IapBuy(const std::string& productIdentifier,
                const TovuApplication::PurchaseCallback& callback) override;
    void IapRestore(const TovuApplication::RestoreCallback& callback) override;
};
