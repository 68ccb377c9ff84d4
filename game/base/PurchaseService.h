#pragma once
#include <string>

#include "base/TovuApplication.h"

// In-app purchases: buying one product, restoring earlier purchases and
// keeping the channel's product list in step.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    virtual bool IapCanBuy() = 0;
    virtual void SyncNetIapProducts() = 0;
    virtual void IapBuy(const std::string& productIdentifier,
                        const TovuApplication::PurchaseCallback& callback) = 0;
    virtual void IapRestore(const TovuApplication::RestoreCallback& callback) = 0;
};
