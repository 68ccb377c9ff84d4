#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/TovuApplication.h"

// The channel's in-app products: the shipped catalogue of the streaming
// assets, or the catalogue the store sent later (kept in the data folder)
// while it still lists the shipped products. Lists are rebuilt when dirty.
class IapCatalogue {
public:
    using IapProduct = TovuApplication::IapProduct;

    // `shippedPath`: relative to the streaming assets; `receivedPath`: a file.
    IapCatalogue(std::string channelName, std::string shippedPath, std::string receivedPath);

    const std::vector<IapProduct>& IapProdcuts();
    const std::map<std::string, IapProduct>& IapProdcutsMap();
    const std::string& netIapProductInfoFilePath() const { return receivedPath_; }
    std::optional<std::string> localIapProductInfoJson() const;
    // Deletes a received catalogue that no longer matches the shipped one.
    void verifyNetIapProductInfo();
    // Merges a received catalogue into the shipped one and stores it; false
    // (nothing stored) when either cannot be read.
    bool Merge(const std::string& receivedJson);

    static IapProduct MakeProduct(const std::string& productId, const engine::Json& entry);
    static int unitToIndex(char unit);

private:
    std::string channelName_;
    std::string shippedPath_;
    std::string receivedPath_;
    bool listDirty_ = true;
    bool mapDirty_ = true;
    std::vector<IapProduct> list_;
    std::map<std::string, IapProduct> map_;
};
