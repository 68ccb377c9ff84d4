// What the automatic player reads from a logged error: the layout the game
// asked for and could not find, the screen where the way may stop.
#include <gtest/gtest.h>

#include <string>

#include "devtools/AutoPlayerScreen.h"

namespace {

struct Case {
    const char* name;
    const char* message;
    const char* layout;  // empty: not about a missing layout
};

class MissingLayout : public ::testing::TestWithParam<Case> {};

TEST_P(MissingLayout, NamesTheLayoutOnlyWhenTheErrorIsAboutOne) {
    EXPECT_EQ(AutoPlayerScreen::MissingLayout(GetParam().message), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(
    AutoPlayerScreen, MissingLayout,
    ::testing::Values(Case{"Panel", "Prefab not found: \"UI/Prefabs/ChallengeBossPanel\"", "UI/Prefabs/ChallengeBossPanel"},
                      Case{"Nested", "Prefab not found: \"UI/Prefabs/GameScene/Tips\"", "UI/Prefabs/GameScene/Tips"},
                      Case{"OtherError", "StampMapRenderer: there is no main camera", ""},
                      Case{"FollowUpError", "Layout UI/Prefabs/ChallengeBossPanel could not be opened", ""},
                      Case{"Unterminated", "Prefab not found: \"UI/Prefabs/Cut", ""},
                      Case{"EmptyName", "Prefab not found: \"\"", ""},
                      Case{"QuotedLater", "Addressables: Prefab not found: \"X\"", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
