// Every shipped map unit kind reads its track entry and writes it back the
// same, key order and number kinds included; malformed entries are refused.
#include "engine/core/Log.h"
#include "game/world/UnitFixture.h"
#include "world/MapUnit.h"

namespace {

using engine::Json;

// Entries stay text so the number kind is kept as typed: 0 parses as an integer and 0.0 as a real,
// and the test tells the two apart.
struct RoundTripCase {
    const char* name;
    const char* path;  // under Entities/MapElement/
    const char* entry;  // without "path", in the order the kind writes it
    const char* written = nullptr;  // when it writes something else back
};

class MapUnitRoundTrip : public UnitFixture, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(MapUnitRoundTrip, WritesBackWhatItRead) {
    const RoundTripCase& c = GetParam();
    Json entry = Json::parse(c.entry);
    MapUnit* unit = Spawn<MapUnit>(c.path, entry);
    ASSERT_NE(unit, nullptr);
    // The dumps are compared as text, so the path goes in first and the other keys follow in the
    // order given; the unit must write them in that same order.
    Json expected = Json::object();
    expected["path"] = std::string("Entities/MapElement/") + c.path;
    const Json written = Json::parse(c.written ? c.written : c.entry);
    for (const auto& [k, v] : written.items()) expected[k] = v;
    // Text catches what a comparison of values could let through, such as a turn of 90 coming back
    // as 90.0.
    EXPECT_EQ(unit->ToJson().dump(), expected.dump());
    // And once more through a second unit of the same kind.
    MapUnit* again = Spawn<MapUnit>(c.path, unit->ToJson());
    // The second unit reads the first one's output and the expected text is unchanged, so writing
    // must settle after one trip: -90 becomes 270 at first and then stays 270.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToJson().dump(), expected.dump());
}

// Apart from 2.109, the positions are exact in a float (248.875 for one), so they come back digit
// for digit. A row's name must be unique and hold only letters and digits, because GoogleTest
// builds the test's name from it.
INSTANTIATE_TEST_SUITE_P(
    ShippedKinds, MapUnitRoundTrip,
    ::testing::Values(
        // Positions are written as the floats they became: 2.109 comes back 2.1089999675750732.
        RoundTripCase{"PositionAsStored", "Obstacle/cone", R"({"px":2.109,"pz":10.0,"py":0.0})",
                      R"({"px":2.1089999675750732,"pz":10.0,"py":0.0})"},
        RoundTripCase{"Gem", "Treasure/gem", R"({"px":1.5,"py":1.25,"pz":30.25})"},
        RoundTripCase{"Cone", "Obstacle/cone", R"({"px":-2.0,"pz":100.0,"py":0.0})"},
        RoundTripCase{"Barrier", "Obstacle/barrier", R"({"px":0.0,"pz":12.5,"py":0.0})"},
        RoundTripCase{"Ribbon", "Accelerator/accelerator02", R"({"px":2.0,"pz":40.0,"py":0.0})"},
        RoundTripCase{"JumpPlatform", "Accelerator/jump01", R"({"px":0.0,"pz":80.0,"py":0.0})"},
        RoundTripCase{"JumpPlatformWithRocket", "Accelerator/jump02", R"({"px":0.0,"pz":80.0,"py":0.0})"},
        RoundTripCase{"Terminal", "Terminal/terminal", R"({"px":0.0,"pz":600.0,"py":0.0})"},
        RoundTripCase{"Car", "Vehicle/car", R"({"px":-2.25,"pz":248.875,"py":0.0,"ry":0})"},
        RoundTripCase{"VanTurned", "Vehicle/van", R"({"px":1.0,"pz":50.0,"py":0.0,"ry":180})"},
        RoundTripCase{"Truck", "Vehicle/truck", R"({"px":1.0,"pz":50.0,"py":0.0,"ry":90})"},
        RoundTripCase{"BusTurnedBack", "Vehicle/bus", R"({"px":1.0,"pz":50.0,"py":0.0,"ry":-90})",
                      R"({"px":1.0,"pz":50.0,"py":0.0,"ry":270})"},
        RoundTripCase{"Walker", "Walker/walker", R"({"px":2.125,"pz":129.5,"py":0.0,"ry":90})"},
        RoundTripCase{"Mud", "SlowZone/mud", R"({"px":0.0,"pz":200.0,"py":0.0})"},
        RoundTripCase{"AirBlock", "AirBlock/airblock", R"({"px":0.0,"pz":40.0,"py":2.5,"sx":4.0,"sy":1.0,"sz":0.5})"},
        RoundTripCase{"Cliff", "Cliff/cliff", R"({"px":3.0,"pz":300.0,"py":0.0})"},
        RoundTripCase{"DeathZone", "DeathZone/deathzone", R"({"px":-3.0,"pz":310.0,"py":0.0})"},
        RoundTripCase{"AnimatedPlane", "Animated/plane", R"({"px":0.0,"py":0.0,"pz":90.0,"rx":0,"ry":45,"rz":0})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The logged field is a piece of the expected message: the offending key in its quotes.
struct BadEntryCase {
    const char* name;
    const char* path;
    const char* entry;
    const char* logged;
};

class MapUnitBadEntry : public UnitFixture, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(MapUnitBadEntry, IsRefusedWithAClearError) {
    const BadEntryCase& c = GetParam();
    engine::Ref<engine::GameObject> prefab =
        engine::PrefabLibrary::Load(std::string("Entities/MapElement/") + c.path);
    ASSERT_TRUE(prefab);
    // The unit is made by hand, without Serialize, so the test can make that call itself and see
    // its result.
    MapUnit* unit = engine::Instantiate(prefab, elements_)->GetComponent<MapUnit>();
    ASSERT_NE(unit, nullptr);
    // Capture starts after the prefab is loaded, so only what Serialize logs can match.
    engine::LogCapture log;
    EXPECT_FALSE(unit->Serialize(Json::parse(c.entry)));
    EXPECT_TRUE(log.Contains(c.logged)) << log.All();
}

// Entries fail in two ways, by a missing key or by a value of the wrong kind: 90.0 is refused
// where ry must be an integer, and "1" is refused as a position. The air block gives sx but
// neither sy nor sz, and the error has to name sy.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MapUnitBadEntry,
    ::testing::Values(BadEntryCase{"GemWithoutHeight", "Treasure/gem", R"({"px":1.0,"pz":3.0})", "\"py\""},
                      BadEntryCase{"VehicleTurnAsReal", "Vehicle/car", R"({"px":1.0,"pz":3.0,"ry":90.0})", "\"ry\""},
                      BadEntryCase{"WalkerWithoutTurn", "Walker/walker", R"({"px":1.0,"pz":3.0})", "\"ry\""},
                      BadEntryCase{"AirBlockWithoutScale", "AirBlock/airblock", R"({"px":1.0,"pz":3.0,"sx":1.0})",
                                   "\"sy\""},
                      BadEntryCase{"PositionAsText", "Obstacle/cone", R"({"px":"1","pz":3.0})", "\"px\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
