/*
 * Checks the analytics events sent when a run ends, for normal, incomplete, challenge and new year
 * runs. Each case holds a call and the events expected from it. The test first arranges known
 * player state, then makes the call and compares the analytics sink with the expected list,
 * parameter order included. The arranged numbers reappear in the expected texts, so a change to
 * one has to be made in both places.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/PublishSettingData.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

struct SentEvent {
    std::string name;
    Params params;  // in the order sent, without "channel"
};

// The call is kept as a function so that it runs after Arrange(), not when the cases are built.
// The name becomes part of the test name and must be unique among the cases.
struct EndPlayCase {
    const char* name;
    std::function<void()> send;
    std::vector<SentEvent> expected;
};

class EndPlayTrackTest : public StateFixture, public ::testing::WithParamInterface<EndPlayCase> {
protected:
    // Lifts the state the events read off its defaults, so every value is seen.
    void Arrange() {
        Start();
        ShopManager& shop = ShopManager::Instance();
        // Weapon w2 at level 3 and motorcycle m0 at level 2 come back as equ1_id,
        // playerweaponlevel, equ2_id and playermotorlevel in the normal and incomplete runs.
        shop.weaponDic.at("w2")->level = 3;
        shop.SetSelectedWeapon(shop.weaponDic.at("w2"));
        shop.motorcycleDic.at("m0")->level = 2;
        ThemeManager::Instance().SetCurrentLevelfailedTimes(4);
        // The index counts from 0 and the event from 1, so 5 is sent as challenge_lev 6.
        ChallengeManager::instance().SetLevelIndex(5);
        ChallengeManager::instance().SetCurrentLevelfailedTimes(2);
        GameManager::SetNewyearLotteryTimes(7);
        GameManager::SetNewyearBeastCurrentLevelfailedTimes(6);
        // Cleared last, so that events sent while arranging are not counted as part of the run.
        engine::Analytics::ClearSink();
    }
};

TEST_P(EndPlayTrackTest, SendsItsParametersInOrderWithTheChannelLast) {
    Arrange();
    GetParam().send();
    const std::string channel(ChannelTypeName(PublishSettingData::channelType()));
    const auto& sink = engine::Analytics::sink();
    // This has to stop the test on a mismatch, because the loop uses the sink's index to read the
    // expected list.
    ASSERT_EQ(sink.size(), GetParam().expected.size());
    for (size_t i = 0; i < sink.size(); ++i) {
        Params sent;
        // Copying into a vector of pairs makes the comparison depend on order as well as content.
        // Values are read as strings, since numbers are sent as text too.
        for (const auto& [key, value] : sink[i].params.items()) sent.emplace_back(key, value.get<std::string>());
        Params expected = GetParam().expected[i].params;
        // Added here rather than in each case, because the channel depends on the publish setting.
        // Appending it also requires it to be the last parameter.
        expected.emplace_back("channel", channel);
        EXPECT_EQ(sink[i].event, GetParam().expected[i].name);
        EXPECT_EQ(sent, expected) << sink[i].event;
    }
}

using GM = GameManager;

// Durations are rounded to whole seconds: 12.4 gives 12, 59.6 gives 60, 0.2 gives 0, and 12.5 goes
// up to 13. The place passed in counts from 0, so 0, 3 and 4 are sent as ranks 1, 4 and 5. The
// normal and incomplete runs send two events, the other two send one. An incomplete run has no
// death or reward to tell, so those fields hold "none" or "0". The fail count comes from the mode
// played: 4 for the theme, 2 for the challenge, 6 for the new year.
INSTANTIATE_TEST_SUITE_P(
    Runs, EndPlayTrackTest,
    ::testing::Values(
        EndPlayCase{"NormalWin",
                    [] { GM::TrackEndPlay(GM::EndPlayType::success, 12.5f, 3, 0.8f, 0, "crash", 1, "revive", 20, 3, 150); },
                    {{"gt_end_play",
                      {{"play_type", "normal"}, {"result", "success"}, {"duration", "13"}, {"kill_num", "3"},
                       {"rank", "1"}, {"equ1_id", "w2"}, {"equ2_id", "m0"}, {"playermotorlevel", "2"},
                       {"playerweaponlevel", "3"}}},
                     {"gt_end_result_play",
                      {{"deathType", "crash"}, {"continueTimes", "1"}, {"behavior", "revive"}, {"leveldiamond", "20"},
                       {"multipleCoin", "3"}, {"levelEndCoin", "150"}, {"failTimes", "4"}}}}},
        EndPlayCase{"Incomplete",
                    [] { GM::TrackEndPlay_Incomplete(12.4f, 0, 0.3f, 4, 2); },
                    {{"gt_end_play",
                      {{"play_type", "normal"}, {"result", "incomplete"}, {"duration", "12"}, {"kill_num", "0"},
                       {"rank", "5"}, {"equ1_id", "w2"}, {"equ2_id", "m0"}, {"playermotorlevel", "2"},
                       {"playerweaponlevel", "3"}}},
                     {"gt_end_result_play",
                      {{"deathType", "none"}, {"continueTimes", "2"}, {"behavior", "none"}, {"leveldiamond", "0"},
                       {"multipleCoin", "0"}, {"levelEndCoin", "0"}, {"failTimes", "4"}}}}},
        EndPlayCase{"ChallengeFail",
                    [] { GM::TrackChallengeEndPlay(false, 59.6f, 2, 0.5f, 3, "fall", 0, "giveup"); },
                    {{"gt_challenge_end",
                      {{"challenge_lev", "6"}, {"result", "fail"}, {"duration", "60"}, {"kill_num", "2"},
                       {"rank", "4"}, {"deathType", "fall"}, {"continueTimes", "0"}, {"behavior", "giveup"},
                       {"failTimes", "2"}}}}},
        EndPlayCase{"NewyearWin",
                    [] { GM::TrackNewyearEndPlay(true, 0.2f, 1.0f, 1, "finish"); },
                    {{"gt_newyear_end",
                      {{"newyear_lev", "7"}, {"result", "success"}, {"duration", "0"}, {"continueTimes", "1"},
                       {"behavior", "finish"}, {"failTimes", "6"}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
