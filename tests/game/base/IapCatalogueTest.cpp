// The in-app catalogue of each channel: the shipped file, a catalogue the
// store sends later merged into it, and a stored one that no longer fits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/IapCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "tests/game/app/AppFixture.h"

namespace {

// Two channels with catalogues of their own under a temporary asset root.
class IapCatalogueTest : public AppFixture {
protected:
    // Order matters: the roots are saved before they are replaced, and the base set-up runs first
    // because root_ is built from its dir_.
    void SetUp() override {
        AppFixture::SetUp();
        savedRoots_ = engine::AssetPaths::Roots();
        root_ = dir_ / "assets";
        engine::AssetPaths::SetRoots({root_});
        Ship("android_googleplay",
             R"({"gp.noads": {"price": "$2.99"}, "gp.gems": {"price": "$0.99", "title": "Gems"}, "gp.vip": {}})");
        Ship("ios_appstore", R"({"as.noads": {"price": "¥18"}, "as.pass": {"subscriptionPeriod": "P1M"}})");
    }
    void TearDown() override {
        engine::AssetPaths::SetRoots(savedRoots_);
        AppFixture::TearDown();
    }
    // Writes the file where For will look for it: the loader is given only
    // "ChannelProfile/<channel>/productInfo.json", so the folders here and the path there have to
    // change together.
    void Ship(const std::string& channel, const std::string& text) {
        const auto folder = root_ / "StreamingAssets" / "ChannelProfile" / channel;
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before a catalogue can open it.
        std::ofstream(folder / "productInfo.json") << text;
    }
    // The received file lies outside the asset root and is named after the channel. Two catalogues
    // made for the same channel therefore share it, which is how a test imitates a restart.
    IapCatalogue For(const std::string& channel) const {
        return IapCatalogue(channel, "ChannelProfile/" + channel + "/productInfo.json",
                            (dir_ / ("received-" + channel + ".json")).string());
    }
    // Joins id and price so that one vector comparison checks membership, order and price
    // together.
    static std::vector<std::string> Ids(IapCatalogue& c) {
        std::vector<std::string> ids;
        for (const auto& p : c.IapProdcuts()) ids.push_back(p.productId() + "=" + p.price());
        return ids;
    }

    std::vector<std::filesystem::path> savedRoots_;
    std::filesystem::path root_;
};

struct MergeCase {
    const char* name;
    const char* channel;
    const char* received;
    std::vector<std::string> products;  // id=price, in list order
};

class CatalogueMerge : public IapCatalogueTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CatalogueMerge, KeepsTheShippedProductsInTheirOrderWithTheReceivedEntries) {
    IapCatalogue catalogue = For(GetParam().channel);
    (void)catalogue.IapProdcuts();  // built once before the merge
    ASSERT_TRUE(catalogue.Merge(GetParam().received));
    EXPECT_EQ(Ids(catalogue), GetParam().products);
    EXPECT_TRUE(engine::Files::IsFile(catalogue.netIapProductInfoFilePath()));
    // A fresh start reads the stored catalogue, which still matches.
    IapCatalogue restarted = For(GetParam().channel);
    EXPECT_EQ(Ids(restarted), GetParam().products);
    // The map is built from the same products as the list, so equal sizes show that no id was lost
    // or added on the way.
    EXPECT_EQ(restarted.IapProdcutsMap().size(), GetParam().products.size());
}

// In the second case the received gp.noads changes $2.99 to $1, gp.gems is not mentioned and keeps
// $0.99, and gp.new is dropped because the shipped file lacks it. gp.vip has no price in either
// file and reads "Not configured".
INSTANTIATE_TEST_SUITE_P(
    Channels, CatalogueMerge,
    ::testing::Values(
        MergeCase{"GooglePlayNewPrices", "android_googleplay",
                  R"({"gp.gems": {"price": "$1.49"}, "gp.noads": {"price": "$3.99"}})",
                  {"gp.noads=$3.99", "gp.gems=$1.49", "gp.vip=Not configured"}},
        MergeCase{"GooglePlayExtraProductDropped", "android_googleplay",
                  R"({"gp.noads": {"price": "$1"}, "gp.new": {"price": "$9"}})",
                  {"gp.noads=$1", "gp.gems=$0.99", "gp.vip=Not configured"}},
        MergeCase{"AppStoreOtherChannelsIdsIgnored", "ios_appstore",
                  R"({"gp.noads": {"price": "$3.99"}, "as.pass": {"price": "¥30"}})",
                  {"as.noads=¥18", "as.pass=¥30"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IapCatalogueTest, EachChannelReadsItsOwnFileAndTheFirstProductIsTheAdRemoval) {
    IapCatalogue play = For("android_googleplay");
    IapCatalogue store = For("ios_appstore");
    ASSERT_FALSE(play.IapProdcuts().empty());
    EXPECT_EQ(play.IapProdcuts().front().productId(), "gp.noads");
    EXPECT_EQ(store.IapProdcuts().front().productId(), "as.noads");
    // The shipped period "P1M" is split into a count of 1 and a unit, where 2 is the code for
    // months.
    EXPECT_EQ(store.IapProdcutsMap().at("as.pass").mSubscriptionPeriod_unit, 2);
    EXPECT_EQ(store.IapProdcutsMap().at("as.pass").mSubscriptionPeriod_numberOfUnits, 1);
    // Nothing was shipped for this channel, so the list is empty rather than an error, and a merge
    // reports false.
    IapCatalogue none = For("android_oppo");
    EXPECT_TRUE(none.IapProdcuts().empty());
    EXPECT_FALSE(none.Merge(R"({"x": {}})")) << "nothing to merge into";
}

struct StaleCase {
    const char* name;
    const char* stored;
};

class StaleCatalogue : public IapCatalogueTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleCatalogue, IsDeletedAndTheShippedOneUsed) {
    IapCatalogue catalogue = For("ios_appstore");
    // Written after the catalogue was constructed but before its first product look-up, so the
    // stored file has to be read on that look-up and not in the constructor.
    std::ofstream(catalogue.netIapProductInfoFilePath()) << GetParam().stored;
    EXPECT_EQ(Ids(catalogue), (std::vector<std::string>{"as.noads=¥18", "as.pass=Not configured"}));
    EXPECT_FALSE(engine::Files::IsFile(catalogue.netIapProductInfoFilePath()));
}

// The first case has the right number of products but a wrong id, the second has both ids plus one
// more, so count and ids both have to match. The array holds the right ids in the wrong shape, and
// the last text does not parse at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaleCatalogue,
    ::testing::Values(StaleCase{"ProductMissing", R"({"as.noads": {}, "as.other": {}})"},
                      StaleCase{"MoreProducts", R"({"as.noads": {}, "as.pass": {}, "as.x": {}})"},
                      StaleCase{"AnArray", R"([{"as.noads": {}}, {"as.pass": {}}])"},
                      StaleCase{"NotJson", "{as.noads"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
