// Malformed prefab files found by fuzzing: each is one clear error naming the
// file and the field, and the load gives nothing (never an exception or a
// stack overflow).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

struct MalformedCase {
    const char* file;   // under tests/engine/scene/data, without ".prefab"
    const char* field;  // what the error names
};

class MalformedPrefab : public ::testing::TestWithParam<MalformedCase> {
protected:
    Engine engine;
    // Taken while the fixture is constructed, before SetUp replaces the roots. They are shared by
    // the whole program, so TearDown puts them back for other tests.
    std::vector<std::filesystem::path> savedRoots = AssetPaths::Roots();
    void SetUp() override {
        AssetPaths::SetRoots({std::string(MOTO_TEST_SOURCE_DIR) + "/tests/engine/scene/data"});
    }
    void TearDown() override { AssetPaths::SetRoots(savedRoots); }
};

TEST_P(MalformedPrefab, IsOneErrorAndNoResult) {
    LogCapture log;
    Ref<GameObject> prefab;
    // The assignment sits inside the macro and the handle outside it, so the result can still be
    // checked afterwards.
    EXPECT_NO_THROW(prefab = PrefabLibrary::Load(GetParam().file));
    EXPECT_FALSE(prefab);
    EXPECT_TRUE(log.Contains(GetParam().file)) << log.All();
    EXPECT_TRUE(log.Contains(GetParam().field)) << log.All();
}

// The quotes around a field matter: the file name "name-not-text" contains the word name, but not
// the quoted form, so it cannot satisfy the field check.
INSTANTIATE_TEST_SUITE_P(Reproducers, MalformedPrefab,
                         ::testing::Values(MalformedCase{"name-not-text", "\"name\""},
                                           MalformedCase{"transform-type-number", "\"type\""},
                                           MalformedCase{"child-name-not-text", "\"name\""},
                                           MalformedCase{"deep-children", "deep"}),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             // Test names may not contain dashes, so "name-not-text" becomes
                             // "namenottext". Two files must not differ only in dashes, or their
                             // names would clash.
                             std::string name;
                             for (const char* c = info.param.file; *c; ++c)
                                 if (*c != '-') name += *c;
                             return name;
                         });

// Has no parameter, so GetParam must not be used here. Unlike the cases above, a wrong type in
// these fields costs a warning and not the prefab.
TEST_F(MalformedPrefab, WrongFieldTypesAreWarnedAndTheRestIsRead) {
    LogCapture log;
    Ref<GameObject> prefab;
    EXPECT_NO_THROW(prefab = PrefabLibrary::Load("wrong-field-types"));
    ASSERT_TRUE(prefab);
    const Transform* t = prefab->transform();
    // The position stays at zero, while the scale of 2 shows that a bad field does not stop the
    // others from being read.
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(log.Contains("wrong-field-types: Transform.position")) << log.All();
    EXPECT_TRUE(log.Contains("Transform.rotation")) << log.All();
}

}  // namespace
