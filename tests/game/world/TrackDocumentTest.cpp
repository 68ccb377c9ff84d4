// Reading and writing track documents: number kinds, repetition with its
// offsets and rewrites, terminal pruning, the bonus branch, key order and
// number text.
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "world/GameWorldMap.h"
#include "world/MapUnitAnimated.h"
#include "game/world/WorldFixture.h"

namespace {

using engine::Json;

// Follows a track document from JSON text to built scene objects and back again. Small tests pin
// the static helpers that read numbers, copy entries and round values. The loader tests then pass
// a document to Serialize, which only accepts it and queues the work, and step frames until the
// segments and elements stand under the map's nodes. The writer tests build such a scene first,
// since ToJson works from the built objects. Number kinds matter throughout: the element loader
// tells 0 from 0.0, so the writer must keep them apart.
struct FloatCase {
    const char* name;
    Json value;
    float expected;
};

// One JSON value under the key posZ per case. Integers and reals are converted; a value of another
// kind, or an integer too wide for 32 bits such as 2 to the 40th, reads as 0 instead of failing.
class SegmentNumberTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(SegmentNumberTest, ReadsLeniently) {
    Json entry = {{"posZ", GetParam().value}};
    EXPECT_FLOAT_EQ(GameWorldMap::GetFloatJsonData(entry, "posZ"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SegmentNumberTest,
                         ::testing::Values(FloatCase{"Integer", Json(40), 40.0f},
                                           FloatCase{"NegativeInteger", Json(-3), -3.0f},
                                           FloatCase{"Real", Json(12.5), 12.5f},
                                           FloatCase{"SixtyFourBitInteger", Json(int64_t{1} << 40), 0.0f},
                                           FloatCase{"String", Json("12"), 0.0f},
                                           FloatCase{"Boolean", Json(true), 0.0f},
                                           FloatCase{"Array", Json::array({1}), 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentNumber, MissingKeyReadsZero) { EXPECT_EQ(GameWorldMap::GetFloatJsonData(Json::object(), "posY"), 0.0f); }

TEST(TrackCopies, SegmentCopyMovesZAsRealAndKeepsTheRest) {
    Json entry = {{"path", "seg/a"}, {"posZ", 40}, {"posX", 1}, {"length", 40}};
    Json copy = GameWorldMap::CopySegmentsJsonData(entry, 600.0f);
    // Only posZ is touched, and it turns into a real: 40 + 600 is written as 640.0. The integers
    // posX and length keep their kind.
    EXPECT_EQ(copy.dump(), R"({"path":"seg/a","posZ":640.0,"posX":1,"length":40})");
}

TEST(TrackCopies, ElementCopyRewritesTheAcceleratorAndKeepsKeyOrder) {
    Json entry = {{"ry", 90}, {"px", 1.5}, {"path", "Accelerator/accelerator02x/accelerator02"}, {"pz", 10.0}};
    Json copy = GameWorldMap::CopyElementsJsonData(entry, 600.0f);
    // Both parts of the path change, folder and asset name. The keys come out as path, pz, px, ry
    // although the entry listed ry first, so comparing the dumped text also pins the order.
    EXPECT_EQ(copy.dump(), R"({"path":"Accelerator/accelerator03x/accelerator03","pz":610.0,"px":1.5,"ry":90})");
    EXPECT_EQ(entry["path"], "Accelerator/accelerator02x/accelerator02");  // the entry as read stays
}

TEST(TrackNumbers, MillisRoundHalfToEven) {
    EXPECT_FLOAT_EQ(GameWorldMap::RoundMillis(120.0004f), 120.0f);
    // 0.0125 is 12.5 thousandths, a tie, and goes to the even 12. Whole degrees follow the same
    // rule: 89.5 and 90.5 both give 90, while 91.5 gives 92.
    EXPECT_FLOAT_EQ(GameWorldMap::RoundMillis(0.0125f), 0.012f);
    EXPECT_EQ(MapUnit::RoundDegrees(89.5f), 90);
    EXPECT_EQ(MapUnit::RoundDegrees(90.5f), 90);
    EXPECT_EQ(MapUnit::RoundDegrees(91.5f), 92);
    EXPECT_EQ(MapUnit::RoundDegrees(-0.5f), 0);
}

TEST(TrackNumbers, WrittenRealsReadBackAsTheSameFloat) {
    for (float f : {0.0f, 40.0f, 0.1f, 1234.567f, -3.25f, 1e-7f, 3.4e38f}) {
        Json j = MapUnit::Real(f);
        const std::string text = j.dump();
        Json back = Json::parse(text);
        // A real must still be a real after a trip through text. If 40 were written as 40 it would
        // come back as an integer, and the element loader stops at an integer position. Hence the
        // check below for a point or an exponent.
        ASSERT_TRUE(back.is_number_float()) << text;
        EXPECT_EQ(static_cast<float>(back.get<double>()), f) << text;
        EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
    }
}

TEST(TrackDocuments, OutsideDocumentsAreCapped) {
    Json out;
    EXPECT_TRUE(GameWorldMap::ParseCapped(R"({"MapSegments":[],"MapElements":[]})", out));
    // Forty nested arrays are well formed, so it is the depth that gets this text refused. Bad
    // input is reported by the return value, not by an exception.
    EXPECT_FALSE(GameWorldMap::ParseCapped(std::string(40, '[') + std::string(40, ']'), out));
    EXPECT_FALSE(GameWorldMap::ParseCapped(std::string(GameWorldMap::kMaxDocumentBytes + 1, ' '), out));
    EXPECT_FALSE(GameWorldMap::ParseCapped("{nope", out));
}

// ---- the loader -------------------------------------------------------------

class TrackLoaderTest : public WorldFixture {
protected:
    // Three segments of 200 cover z 0 to 600, so a repetition shifts its copies by 600. Terminals
    // stand at 500, 510 and 520, as many as asked for; zero gives a track without a finish.
    Json Document(int terminals = 1) {
        Json segs = Json::array({Segment("seg/a", 0, 200), Segment("seg/b", 200, 200), Segment("seg/a", 400, 200)});
        Json elems = Json::array({Element("Accelerator/accelerator02", 50.0), Element("Obstacle/barrel", 100.0)});
        for (int i = 0; i < terminals; ++i) elems.push_back(Element("Terminal/terminal", 500.0 + i * 10));
        return {{"MapSegments", segs}, {"MapElements", elems}};
    }
    // Reads positions from the built objects, so the track has to be loaded first.
    std::vector<float> SegmentZs() {
        std::vector<float> zs;
        for (const auto& s : map_->segmentBuffer()) zs.push_back(s.segmentObject->localPosition().z);
        return zs;
    }
};

TEST_F(TrackLoaderTest, RepeatsSegmentsAndElementsWithOffsets) {
    SetLevelRepeat(3);
    // Three rounds of five elements make fifteen, of which seven remain. Both other kinds appear
    // in each round, and of nine terminals just the last is left.
    ASSERT_TRUE(map_->Serialize(Document(3), false, LevelType::normal));
    LoadFully();
    EXPECT_EQ(SegmentZs(), (std::vector<float>{0, 200, 400, 600, 800, 1000, 1200, 1400, 1600}));
    EXPECT_FLOAT_EQ(map_->mapLength, 1800.0f);
    std::vector<std::string> names;
    std::vector<float> zs;
    for (const auto& u : map_->elements()) {
        names.push_back(u->gameObject()->name);
        zs.push_back(u->transform()->localPosition().z);
    }
    // The copies ride on the next accelerator; only the last terminal stays.
    EXPECT_EQ(names, (std::vector<std::string>{"accelerator02", "barrel", "accelerator03", "barrel", "accelerator03",
                                               "barrel", "terminal"}));
    // Copies in round k are moved by 600 * k: the accelerator from 50 goes to 650 and 1250. The
    // surviving terminal is the one from 520 in the last round, 520 + 1200 = 1720, and the track
    // length is one more than that.
    EXPECT_EQ(zs, (std::vector<float>{50, 100, 650, 700, 1250, 1300, 1720}));
    EXPECT_FLOAT_EQ(map_->length, 1721.0f);
}

TEST_F(TrackLoaderTest, BonusLevelsRepeatSegmentsOnly) {
    SetLevelRepeat(3);
    ASSERT_TRUE(map_->Serialize(Document(3), false, LevelType::bonus));
    LoadFully();
    EXPECT_EQ(map_->segmentBuffer().size(), 9u);
    // The road is still repeated to nine segments, but the elements are the document's own: two
    // plus three terminals, none of them pruned. The length is 500 + 1.
    EXPECT_EQ(map_->elements().size(), 5u);
    EXPECT_FLOAT_EQ(map_->length, 501.0f);  // the nearest of the three terminals
}

TEST_F(TrackLoaderTest, OneRepeatUsesTheDocumentAsItIs) {
    SetLevelRepeat(1);
    ASSERT_TRUE(map_->Serialize(Document(0), false, LevelType::normal));
    LoadFully();
    EXPECT_EQ(SegmentZs(), (std::vector<float>{0, 200, 400}));
    EXPECT_EQ(map_->elements().size(), 2u);
    // With no terminal the length stays at the largest float, which keeps the finish out of reach
    // for a track without one.
    EXPECT_EQ(map_->length, std::numeric_limits<float>::max());
}

TEST_F(TrackLoaderTest, BuildsOneAssetPerFrameSegmentsFirst) {
    SetLevelRepeat(1);
    ASSERT_TRUE(map_->Serialize(Document(1), false, LevelType::normal));
    // Serialize returns before a single object is built; the work happens in the frames that
    // follow.
    EXPECT_EQ(map_->mapSegmentsNode()->childCount(), 0);
    std::vector<std::pair<int, int>> built;
    for (int i = 0; i < 8; ++i) {
        engine_->Step();
        built.emplace_back(map_->mapSegmentsNode()->childCount(), map_->mapElementsNode()->childCount());
    }
    // The pairs count segments and elements after each frame. The first element waits until the
    // third segment is up, and the last two frames find nothing left to build.
    EXPECT_EQ(built, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 3}, {3, 3}}));
    EXPECT_TRUE(map_->mapElementsLoaded());
}

struct BadDocCase {
    const char* name;
    const char* text;
    // Elements that exist when loading ends or stops. Entries before the bad one stay in the
    // scene.
    size_t elementsBuilt;
    // False when a malformed entry ends the loading for good, so the map never reports its
    // elements as loaded.
    bool loadsAll;
};

// The parameter comes through WithParamInterface because TrackLoaderTest already derives from the
// test base class; TestWithParam would bring in that base a second time.
class TrackStrictnessTest : public TrackLoaderTest, public ::testing::WithParamInterface<BadDocCase> {};

TEST_P(TrackStrictnessTest, StopsAtTheFirstMalformedElement) {
    SetLevelRepeat(1);
    ASSERT_TRUE(map_->Serialize(Json::parse(GetParam().text), false, LevelType::normal));
    LoadFully(60);
    // In the case with three barrels the second has the integer px 0, so one is built and the
    // well-formed third is never reached. A missing asset is different: its entry is passed over
    // and the loading goes on to the end.
    EXPECT_EQ(map_->elements().size(), GetParam().elementsBuilt);
    EXPECT_EQ(map_->mapElementsLoaded(), GetParam().loadsAll);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TrackStrictnessTest,
    ::testing::Values(
        BadDocCase{"IntegerSegmentNumbersAreFine",
                   R"({"MapSegments":[{"path":"seg/a","posZ":0,"posX":0,"length":40}],
                       "MapElements":[{"path":"Entities/MapElement/Obstacle/barrel","px":0.0,"pz":9.0}]})",
                   1, true},
        BadDocCase{"IntegerElementNumberStops",
                   R"({"MapSegments":[{"path":"seg/a","posZ":0,"length":40}],
                       "MapElements":[{"path":"Entities/MapElement/Obstacle/barrel","px":0.0,"pz":9.0},
                                      {"path":"Entities/MapElement/Obstacle/barrel","px":0,"pz":19.0},
                                      {"path":"Entities/MapElement/Obstacle/barrel","px":0.0,"pz":29.0}]})",
                   1, false},
        BadDocCase{"GemWithoutHeightStops",
                   R"({"MapSegments":[{"path":"seg/a","posZ":0,"length":40}],
                       "MapElements":[{"path":"Entities/MapElement/Treasure/gem","px":0.0,"pz":9.0}]})",
                   0, false},
        BadDocCase{"RealAngleOnAVehicleStops",
                   R"({"MapSegments":[{"path":"seg/a","posZ":0,"length":40}],
                       "MapElements":[{"path":"Entities/MapElement/Vehicle/car","px":0.0,"pz":9.0,"ry":90.0}]})",
                   0, false},
        BadDocCase{"MissingAssetIsSkipped",
                   R"({"MapSegments":[{"path":"seg/missing","posZ":0,"length":40},{"path":"seg/a","posZ":40,"length":40}],
                       "MapElements":[{"path":"Entities/MapElement/Obstacle/none","px":0.0,"pz":9.0},
                                      {"path":"Entities/MapElement/Obstacle/barrel","px":0.0,"pz":19.0}]})",
                   1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackLoaderTest, RefusesDocumentsWithoutSegments) {
    // Refusal is the return value of Serialize itself, before any frame runs. The inputs are an
    // empty segment list, a document without MapElements, a ShadowMap whose width is the integer
    // 1, and a level name that has no document.
    EXPECT_FALSE(map_->Serialize(Json::parse(R"({"MapSegments":[],"MapElements":[]})"), false));
    EXPECT_FALSE(map_->Serialize(Json::parse(R"({"MapSegments":[{"path":"seg/a"}]})"), false));
    EXPECT_FALSE(map_->Serialize(
        Json::parse(R"({"ShadowMap":{"path":"x","width":1,"height":1.0,"offset":0.0},
                        "MapSegments":[{"path":"seg/a"}],"MapElements":[]})"),
        true));
    EXPECT_FALSE(map_->Serialize(std::string("Maps/no_such_level"), true));
}

// ---- the writer -------------------------------------------------------------

TEST_F(TrackLoaderTest, WriterSortsRoundsAndRoundTrips) {
    SetLevelRepeat(1);
    // The entries are out of order on purpose: segments at 250, 0 and 120.0004, and two barrels at
    // the same pz with px 1 before px -1.
    Json doc = {{"MapSegments", Json::array({Segment("seg/a", 250.0, 130.0), Segment("seg/a", 0, 120),
                                             Segment("seg/b", 120.0004, 130.0)})},
                {"MapElements",
                 Json::array({Element("Obstacle/barrel", 30.0, 1.0), Element("Obstacle/barrel", 30.0, -1.0),
                              Json{{"path", "Entities/MapElement/Treasure/gem"}, {"px", 0.5}, {"py", 1.0}, {"pz", 10.0}},
                              Json{{"path", "Entities/MapElement/AirBlock/block"}, {"px", 0.0}, {"pz", 40.0},
                                   {"sx", 2.0}, {"sy", 1.0}, {"sz", 0.5}},
                              Json{{"path", "Entities/MapElement/Vehicle/car"}, {"px", 0.0}, {"pz", 50.0},
                                   {"py", 0.0}, {"ry", 180}}})}};
    ASSERT_TRUE(map_->Serialize(doc, false));
    // ToJson writes what stands in the scene, so everything has to be built before it is called.
    LoadFully();
    const Json out = map_->ToJson();
    const Json& segs = out["MapSegments"];
    ASSERT_EQ(segs.size(), 3u);
    // The path written for a segment is the bare object name, without the seg/ folder it was
    // loaded from.
    EXPECT_EQ(segs[0]["path"], "a");
    EXPECT_EQ(segs[0]["posZ"].dump(), "0.0");
    EXPECT_EQ(segs[0]["posX"].dump(), "0.0");
    // Lengths are the distances between world z, unrounded.
    EXPECT_EQ(segs[0]["length"].get<double>(), static_cast<double>(120.0004f));
    EXPECT_EQ(segs[1]["path"], "b");
    // The position is rounded to thousandths, but the length is taken from the unrounded value:
    // 250 - 120.0004 = 129.9996.
    EXPECT_EQ(segs[1]["posZ"].dump(), "120.0");
    EXPECT_NEAR(segs[1]["length"].get<double>(), 129.9996, 1e-4);
    // The last one takes the length of the earlier one of its name.
    EXPECT_EQ(segs[2]["posZ"].dump(), "250.0");
    // Nothing follows the last segment, so there is no distance to measure. It shares the name a
    // with the first one and borrows its 120.0004.
    EXPECT_EQ(segs[2]["length"], segs[0]["length"]);
    std::vector<std::string> keys;
    for (const auto& [k, v] : segs[2].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"path", "posZ", "posX", "posY", "length"}));
    // The end of the track is the last segment's position plus its borrowed length, 250 +
    // 120.0004, which is within the tolerance of 370.
    EXPECT_NEAR(map_->editor_size_z, 370.0f, 1e-3);
    // Elements are sorted by pz and, where that is equal, by px, which puts the barrel at -1
    // before the one at 1. The block had no py and gets 0.0. Angles stay integers and positions
    // stay reals, so the loader can read the text again.
    EXPECT_EQ(out["MapElements"].dump(),
              R"([{"path":"Entities/MapElement/Treasure/gem","px":0.5,"py":1.0,"pz":10.0},)"
              R"({"path":"Entities/MapElement/Obstacle/barrel","px":-1.0,"pz":30.0,"py":0.0},)"
              R"({"path":"Entities/MapElement/Obstacle/barrel","px":1.0,"pz":30.0,"py":0.0},)"
              R"({"path":"Entities/MapElement/AirBlock/block","px":0.0,"pz":40.0,"py":0.0,"sx":2.0,"sy":1.0,"sz":0.5},)"
              R"({"path":"Entities/MapElement/Vehicle/car","px":0.0,"pz":50.0,"py":0.0,"ry":180}])");
    EXPECT_EQ(out.begin().key(), "MapSegments");
    EXPECT_FALSE(out.contains("ShadowMap"));
}

TEST_F(TrackLoaderTest, AnimatedAnglesWriteAsWholeDegrees) {
    engine::GameObject* go = engine::GameObject::Create("rock", map_->mapElementsNode());
    auto* unit = go->AddComponent<MapUnitAnimated>();
    go->transform()->SetLocalRotation(engine::Quaternion::Euler({0.0f, 91.5f, 0.0f}));
    EXPECT_EQ(unit->ToJson()["ry"], 92);
    // Position 1 is right behind the opening brace, so path is the first key and px the next. The
    // folder Animated is written for an object that was made by hand and never had a path.
    EXPECT_EQ(unit->ToJson().dump().find("\"path\":\"Entities/MapElement/Animated/rock\",\"px\""), 1u);
}

}  // namespace
