// Asset keys built from data are checked before anything loads them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/AssetKeyCheck.h"

namespace {

// key is a std::string while name is a plain pointer, because a key may contain a NUL that a C
// string would cut off.
struct KeyCase {
    const char* name;
    std::string key;
    bool usable;
};

class AssetKeyCheckTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AssetKeyCheckTest, AcceptsOnlyPlainRelativeKeys) {
    EXPECT_EQ(AssetKeyCheck::IsUsable(GetParam().key), GetParam().usable) << GetParam().key;
}

// Dots are judged by folder name: "Item (1).v2" passes, but a part that is just "." or ".." fails.
// The NUL case passes its length, 13, explicitly (9 for "Entities/", then c, NUL, a, r); without
// it the string would end at "Entities/c" and test nothing new. The names become test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Keys, AssetKeyCheckTest,
    ::testing::Values(KeyCase{"TrackElement", "Entities/MapElement/Vehicle/car", true},
                      KeyCase{"LocalisedTexture", "Texture/Terminal/Terminal_zh_tw", true},
                      KeyCase{"DotsSpacesAndBrackets", "UI/Prefabs/Item (1).v2", true},
                      KeyCase{"OneName", "terminal", true},
                      KeyCase{"Empty", "", false},
                      KeyCase{"ParentFolder", "Entities/../../etc/passwd", false},
                      KeyCase{"LeadingParent", "../assets/x", false},
                      KeyCase{"CurrentFolder", "Entities/./car", false},
                      KeyCase{"Absolute", "/etc/passwd", false},
                      KeyCase{"DriveLetter", "C:/Windows/x", false},
                      KeyCase{"Backslash", "Entities\\car", false},
                      KeyCase{"EmptyFolder", "Entities//car", false},
                      KeyCase{"TrailingSlash", "Entities/car/", false},
                      KeyCase{"FolderPaddedWithSpace", "Entities/ car", false},
                      KeyCase{"ControlCharacter", std::string("Entities/c\nar"), false},
                      KeyCase{"NulInside", std::string("Entities/c\0ar", 13), false},
                      KeyCase{"NonAscii", "Texture/终点", false},
                      KeyCase{"Wildcard", "Entities/*", false},
                      KeyCase{"TooLong", std::string(300, 'a'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Checked takes the key and a description of its use. A usable key comes back unchanged and logs
// nothing; a refused one gives an empty result.
TEST(AssetKeyChecked, GivesTheUsableKeyAndLogsTheRefusedOne) {
    engine::LogCapture log;
    EXPECT_EQ(AssetKeyCheck::Checked("Texture/Terminal/Terminal_en", "finish"), "Texture/Terminal/Terminal_en");
    EXPECT_EQ(log.All(), "");
    EXPECT_FALSE(AssetKeyCheck::Checked("../x", "finish line texture"));
    // Both the description and the quoted key must be in the message, so that a bad data row can
    // be traced from the log.
    EXPECT_TRUE(log.Contains("finish line texture")) << log.All();
    EXPECT_TRUE(log.Contains("\"../x\"")) << log.All();
}

}  // namespace
