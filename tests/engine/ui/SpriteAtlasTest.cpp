// Malformed sprite lists found by fuzzing give one clear error and no atlas.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

namespace {

// A file that can't be opened gives an empty string, not an error, so a wrong name shows up in the
// caller's checks on the log.
std::string ReadFile(const std::string& name) {
    std::ifstream in(std::string(MOTO_TEST_SOURCE_DIR) + "/tests/engine/ui/data/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SpriteAtlasReader, OriginThatIsNotTextIsOneErrorAndNoAtlas) {
    LogCapture log;
    std::shared_ptr<SpriteAtlas> atlas;
    EXPECT_NO_THROW(atlas = SpriteAtlas::FromJson(ReadFile("origin-number.atlas.json"), nullptr, "UI/Bad"));
    EXPECT_EQ(atlas, nullptr);
    // Counted, not just searched for, so that a repeated report of the same fault fails too.
    EXPECT_EQ(log.Count("SpriteAtlas UI/Bad: \"origin\""), 1) << log.All();
}

TEST(SpriteAtlasReader, NestingBeyondTheDepthCapIsRefused) {
    LogCapture log;
    // The brackets balance, so the text is well-formed JSON, 1001 levels deep with the outer
    // object.
    const std::string deep = "{\"sprites\": " + std::string(1000, '[') + std::string(1000, ']') + "}";
    std::shared_ptr<SpriteAtlas> atlas;
    EXPECT_NO_THROW(atlas = SpriteAtlas::FromJson(deep, nullptr, "UI/Deep"));
    EXPECT_EQ(atlas, nullptr);
    EXPECT_TRUE(log.Contains("UI/Deep")) << log.All();
}

}  // namespace
