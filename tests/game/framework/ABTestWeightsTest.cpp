// A/B buckets: a large seeded sample of fresh installations falls into the
// buckets in proportion to the weights; a kept bucket stays while it exists.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "base/SDKControllerBase.h"
#include "engine/core/Random.h"
#include "framework/ABTestManager.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

// weights holds one entry per bucket, and the index into it is the bucket number that Get returns.
struct WeightsCase {
    const char* name;
    std::vector<int> weights;
};

class ABTestWeights : public FrameworkFixture, public ::testing::WithParamInterface<WeightsCase> {
protected:
    // The base fixture's reset does not touch ABTestManager, so its state is cleared here to keep
    // one test's buckets from reaching the next.
    void TearDown() override {
        ABTestManager::ResetForTests();
        FrameworkFixture::TearDown();
    }
};

TEST_P(ABTestWeights, FreshInstallationsFollowTheWeights) {
    constexpr int kInstallations = 4000;
    const std::vector<int>& weights = GetParam().weights;
    // The sum is kept as a double so that weights[b] / total below is not an integer division.
    const double total = std::accumulate(weights.begin(), weights.end(), 0);
    engine::Random::InitState(20261226);
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < kInstallations; ++i) {
        // The bucket is stored under "abtest_" plus the test name. Without this deletion the first
        // draw would be kept and all 4000 rounds would land in one bucket.
        SDKControllerBase::DeleteKey("abtest_sample");  // a new installation
        ABTestManager::SetWithWeights("sample", weights);
        const int bucket = ABTestManager::Get("sample");
        ASSERT_GE(bucket, 0);
        ASSERT_LT(bucket, static_cast<int>(weights.size()));
        ++counts[static_cast<size_t>(bucket)];
    }
    for (size_t b = 0; b < weights.size(); ++b) {
        const double p = weights[b] / total;
        const double expected = p * kInstallations;
        const double sigma = std::sqrt(kInstallations * p * (1 - p));
        // Four standard deviations leave room for chance: with five even weights p is 0.2, so 800
        // are expected, sigma is about 25.3 and the margin about 101.7. With p of 0 or 1 sigma is
        // 0, and the remaining 0.5 demands an exact count.
        EXPECT_NEAR(counts[b], expected, 4 * sigma + 0.5) << "bucket " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ABTestWeights,
                         ::testing::Values(WeightsCase{"Even", {1, 1, 1, 1, 1}},
                                           WeightsCase{"Rising", {10, 20, 30, 40, 0}},
                                           WeightsCase{"OnlyTheMiddle", {0, 0, 1, 0, 0}},
                                           WeightsCase{"Lopsided", {1, 99}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ABTestWeights, AStoredBucketStaysWhileTheTestHasItAndIsDrawnAgainOtherwise) {
    SDKControllerBase::SetInt("abtest_kept", 4);
    ABTestManager::SetWithWeights("kept", {1, 1, 1, 1, 1});
    EXPECT_EQ(ABTestManager::Get("kept"), 4);
    // Bucket 4 does not exist among three weights, so a draw is forced, and only index 2 has any
    // weight, which makes the result certain.
    ABTestManager::SetWithWeights("kept", {0, 0, 1});
    EXPECT_EQ(ABTestManager::Get("kept"), 2);
    EXPECT_EQ(SDKControllerBase::GetInt("abtest_kept"), 2) << "the new draw is kept";
}

}  // namespace
