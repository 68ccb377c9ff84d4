// One declaration per component type drives prefab reading, plain-field
// copies and the object dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectDump.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Prefabs may give a mood by position, where 1 means Angry, so reordering these changes what such
// a number reads as.
enum class Mood { Calm, Angry, Sleepy };

// Has no declaration of its own. Sample declares each member under a dotted key, so a prefab can
// set limits.max and leave limits.min at its default.
struct Limits {
    float min = 0.0f;
    float max = 1.0f;
};

// Every kind of declared field, and no copy constructor (the unique_ptr), so
// Instantiate copies it through its declaration.
class Sample : public MonoBehaviour {
public:
    // These defaults are part of the tests: the bad-type cases expect them to survive a failed
    // read, and the dump test spells them out. Changing speed from 2.5, for example, means
    // changing both.
    bool flag = false;
    int count = 1;
    float speed = 2.5f;
    std::string label = "none";
    Vector2 size{1, 2};
    Vector3 offset;
    // Prefabs and dumps show this as angles in degrees, such as (0, 90, 0), not as the four
    // quaternion components.
    Quaternion turn = Quaternion::identity();
    Color tint = Color::white();
    Rect area{0, 0, 1, 1};
    Mood mood = Mood::Calm;
    Limits limits;
    std::vector<float> steps;
    Ref<Transform> target;
    std::vector<Ref<GameObject>> friends;
    // Left out of Declare, so it does not appear in the dump; each new Sample makes its own from
    // this initializer.
    std::unique_ptr<int> scratch = std::make_unique<int>(7);

    float scale() const { return scale_; }
    // Negative values become 0. The case that reads -3 and expects 0 relies on this to prove that
    // the reader goes through the setter and does not write scale_ directly.
    void SetScale(float s) { scale_ = s < 0 ? 0 : s; }

    // The dump lists fields in the order declared here, after those of the base type. A field
    // added here must also be added to the expected text in DumpShowsTheTreeWithItsFields. The
    // alias is another key for reading: velocity fills speed, and the dump shows speed.
    static void Declare(ComponentDecl<Sample>& d) {
        static const EnumNames<Mood> moods = {
            {"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy}};
        d.Name("Sample")
            .Base<MonoBehaviour>()
            .Field("flag", &Sample::flag)
            .Field("count", &Sample::count)
            .Field("speed", &Sample::speed)
            .Field("label", &Sample::label)
            .Field("size", &Sample::size)
            .Field("offset", &Sample::offset)
            .Field("turn", &Sample::turn)
            .Field("tint", &Sample::tint)
            .Field("area", &Sample::area)
            .Enum("mood", &Sample::mood, moods)
            .Field("limits.min", &Sample::limits, &Limits::min)
            .Field("limits.max", &Sample::limits, &Limits::max)
            .Field("steps", &Sample::steps)
            .Field("target", &Sample::target)
            .Field("friends", &Sample::friends)
            .Property("scale", &Sample::scale, &Sample::SetScale)
            .Alias("velocity", "speed");
    }

private:
    float scale_ = 1.0f;
};

struct FieldsFixture : ::testing::Test {
    Engine engine;
    void SetUp() override { ComponentRegistry::Instance().Register<Sample>(); }

    // A prefab "root" with a Sample carrying `fields` and two children.
    GameObject* Build(const std::string& fields) {
        // The caller writes just the fields; the type is added here. The children kid and pal give
        // reference paths something to resolve to.
        Json sample = Json::parse(fields);
        sample["type"] = "Sample";
        Json root = {{"name", "root"},
                     {"components", Json::array({sample})},
                     {"children", Json::array({Json{{"name", "kid"}}, Json{{"name", "pal"}}})}};
        // The name stands in for a file name, and the bad-type tests look for it in the log.
        return PrefabReader::BuildAsset(root, "test.prefab");
    }
    // The dumped text of one declared field of the Sample on `go`.
    static std::string ValueOf(const GameObject* go, const std::string& key) {
        const Sample* sample = go->GetComponent<Sample>();
        const ComponentFields* fields = ComponentRegistry::Instance().FieldsOf(*sample);
        // Builds the text of every declared field and picks one. FieldText is given the object so
        // that references can be written as paths from it. A key that is not declared yields a
        // text no case expects, so a misspelt key fails the test.
        for (const auto& [k, v] : fields->Texts(*sample, FieldText(go)))
            if (k == key) return v;
        return "(missing)";
    }
};

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
struct FieldCase {
    const char* name;
    const char* fields;  // JSON object of the Sample entry
    const char* key;     // the field as the dump shows it
    const char* text;    // its dumped value
};

// WithParamInterface adds just the parameter, because FieldsFixture already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class FieldKinds : public FieldsFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldKinds, ReadThenDumped) {
    // Created before Build, so that messages logged while reading the prefab are caught.
    LogCapture log;
    GameObject* go = Build(GetParam().fields);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ValueOf(go, GetParam().key), GetParam().text);
    EXPECT_FALSE(log.Contains("unexpected value")) << log.All();
}

// Each row goes from JSON to field to dump text, and the two texts may differ. The colour [0, 1,
// 0, 1] comes back as #00FF00FF, and an offset given without y comes back as (1, 0, -2) because y
// keeps its default.
INSTANTIATE_TEST_SUITE_P(
    Declared, FieldKinds,
    ::testing::Values(FieldCase{"Bool", R"({"flag": true})", "flag", "true"},
                      FieldCase{"Int", R"({"count": 12})", "count", "12"},
                      FieldCase{"Float", R"({"speed": 0.25})", "speed", "0.25"},
                      FieldCase{"AliasKey", R"({"velocity": 9})", "speed", "9"},
                      FieldCase{"String", R"({"label": "go \"fast\""})", "label", R"("go \"fast\"")"},
                      FieldCase{"Vector2Array", R"({"size": [3, 4]})", "size", "(3, 4)"},
                      FieldCase{"Vector3Object", R"({"offset": {"x": 1, "z": -2}})", "offset", "(1, 0, -2)"},
                      FieldCase{"RotationInDegrees", R"({"turn": [0, 90, 0]})", "turn", "(0, 90, 0)"},
                      FieldCase{"ColourHex", R"({"tint": "#FF000080"})", "tint", "#FF000080"},
                      FieldCase{"ColourArray", R"({"tint": [0, 1, 0, 1]})", "tint", "#00FF00FF"},
                      FieldCase{"Rect", R"({"area": [1, 2, 30, 40]})", "area", "(1, 2, 30, 40)"},
                      FieldCase{"EnumByName", R"({"mood": "Sleepy"})", "mood", "Sleepy"},
                      FieldCase{"EnumByPosition", R"({"mood": 1})", "mood", "Angry"},
                      FieldCase{"NestedMember", R"({"limits": {"max": 5}})", "limits.max", "5"},
                      FieldCase{"ListOfNumbers", R"({"steps": [1, 2.5]})", "steps", "[1, 2.5]"},
                      FieldCase{"RefByPath", R"({"target": "kid"})", "target", "kid:Transform"},
                      FieldCase{"RefToRoot", R"({"target": {"ref": ""}})", "target", "<root>:Transform"},
                      FieldCase{"RefList", R"({"friends": ["pal", "kid"]})", "friends", "[pal, kid]"},
                      FieldCase{"PropertyThroughSetter", R"({"scale": -3})", "scale", "0"},
                      FieldCase{"BaseField", R"({"enabled": false})", "enabled", "false"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    const char* fields;
    const char* key;
    const char* text;  // the default, kept
};

class BadFieldTypes : public FieldsFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFieldTypes, LoggedWithFileAndFieldAndDefaultKept) {
    LogCapture log;
    GameObject* go = nullptr;
    // If Build throws, go stays null, and the next check ends the test before the pointer is used.
    EXPECT_NO_THROW(go = Build(GetParam().fields));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ValueOf(go, GetParam().key), GetParam().text);
    EXPECT_TRUE(log.Contains("test.prefab")) << log.All();
    // The message must name component and field together, for example Sample.speed, so that
    // someone editing a prefab can find the entry.
    EXPECT_TRUE(log.Contains(std::string("Sample.") + GetParam().key)) << log.All();
}

// Types are not converted: 1 is no bool and 5 is no string. A value that cannot fit, like 1e300
// for an int, is refused too. One wrong element rejects its whole list, so [1, "x"] leaves steps
// empty and does not keep the 1.
INSTANTIATE_TEST_SUITE_P(
    Declared, BadFieldTypes,
    ::testing::Values(BadCase{"NumberAsText", R"({"speed": "fast"})", "speed", "2.5"},
                      BadCase{"BoolAsNumber", R"({"flag": 1})", "flag", "false"},
                      BadCase{"HugeInt", R"({"count": 1e300})", "count", "1"},
                      BadCase{"TextAsNumber", R"({"label": 5})", "label", "\"none\""},
                      BadCase{"VectorAsText", R"({"size": "big"})", "size", "(1, 2)"},
                      BadCase{"UnknownEnumName", R"({"mood": "Grumpy"})", "mood", "Calm"},
                      BadCase{"EnumOutOfRange", R"({"mood": 9})", "mood", "Calm"},
                      BadCase{"ListWithText", R"({"steps": [1, "x"]})", "steps", "[]"},
                      BadCase{"RefAsNumber", R"({"target": 3})", "target", "null"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(FieldsFixture, InstantiateCopiesDeclaredFieldsAndRemapsReferencesIntoTheCopy) {
    GameObject* prefab = Build(R"({"count": 4, "label": "copy me", "mood": "Angry", "target": "kid",
                                   "friends": ["pal"], "scale": 2})");
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = Instantiate(prefab);
    ASSERT_NE(copy, nullptr);
    auto* s = copy->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->count, 4);
    EXPECT_EQ(s->label, "copy me");
    EXPECT_EQ(s->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(s->scale(), 2.0f);
    ASSERT_TRUE(s->target);
    // Compares pointers, because the path kid reads the same in both trees; a reference still
    // aimed at the prefab's child would pass a comparison of text.
    EXPECT_EQ(s->target.get(), copy->transform()->Find("kid"));
    ASSERT_EQ(s->friends.size(), 1u);
    EXPECT_EQ(s->friends[0].get(), copy->transform()->Find("pal")->gameObject());
    // The same text as the prefab it came from: references read as paths.
    EXPECT_EQ(ObjectDump::Text(copy), ObjectDump::Text(prefab));
}

TEST_F(FieldsFixture, DumpShowsTheTreeWithItsFields) {
    Json root = Json::parse(R"({
        "name": "Bike", "layer": 3, "tag": "Player",
        "transform": {"position": [1, 2, 3]},
        "components": [{"type": "Sample", "label": "hi", "target": "wheel"}],
        "children": [{"name": "wheel", "active": false, "transform": {"scale": [2, 2, 2]}}]})");
    GameObject* go = PrefabReader::BuildAsset(root, "bike.prefab");
    ASSERT_NE(go, nullptr);
    // The whole text is compared, including fields left at their defaults. Each level of the tree
    // adds two spaces, and layer, tag and inactive appear just where the prefab set them.
    EXPECT_EQ(ObjectDump::Text(go),
              "Bike layer 3 tag Player\n"
              "  Transform position=(1, 2, 3) rotation=(0, 0, 0) scale=(1, 1, 1)\n"
              "  Sample enabled=true flag=false count=1 speed=2.5 label=\"hi\" size=(1, 2) offset=(0, 0, 0) "
              "turn=(0, 0, 0) tint=#FFFFFFFF area=(0, 0, 1, 1) mood=Calm limits.min=0 limits.max=1 steps=[] "
              "target=wheel:Transform friends=[] scale=1\n"
              "  wheel inactive\n"
              "    Transform position=(0, 0, 0) rotation=(0, 0, 0) scale=(2, 2, 2)\n");
}

TEST_F(FieldsFixture, ReferenceOutsideTheTreeIsMarked) {
    // Created on its own and not under go, so no path from go leads to it. The dump must tell this
    // apart from an unset reference, which reads null.
    GameObject* other = GameObject::Create("elsewhere");
    GameObject* go = Build("{}");
    ASSERT_NE(go, nullptr);
    go->GetComponent<Sample>()->target = other->transform();
    EXPECT_EQ(ValueOf(go, "target"), "(outside)");
}

TEST_F(FieldsFixture, ExactTypeLookupsAndBaseTypeLookupsFindTheSameComponent) {
    GameObject* go = GameObject::Create("probe");
    auto* s = go->AddComponent<Sample>();
    // One component is asked for by its exact type and then by two of its base types; each lookup
    // must return the same pointer.
    EXPECT_EQ(go->GetComponent<Sample>(), s);
    EXPECT_EQ(go->GetComponent<MonoBehaviour>(), s);
    EXPECT_EQ(go->GetComponent<Behaviour>(), s);
    EXPECT_EQ(go->GetComponents<Component>().size(), 2u);  // transform and sample
}

}  // namespace
