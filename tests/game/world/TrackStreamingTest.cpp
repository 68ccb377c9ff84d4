// Streaming around a moving host: one activation per frame in entry order,
// the freeing rules per kind, road cycling, progress and completion.
#include "game/world/WorldFixture.h"

namespace {

using engine::Json;

// Moves a bare host object along a loaded track and watches what the map does around it. Load
// builds three segments over z 0 to 600 plus the given elements, and attaches the host only when
// loading is done, so streaming starts with the first MoveHost. From then on a call to MoveHost is
// one frame, which lets the tests count frames as well as distances. Units enter the activated
// list ahead of the host and leave it behind, road segments are moved to the front, and progress
// is reported only between Play and Stop.
class TrackStreamingTest : public WorldFixture {
protected:
    void Load(Json elements) {
        SetLevelRepeat(1);
        Json doc = {{"MapSegments", Json::array({Segment("seg/a", 0, 200), Segment("seg/b", 200, 200),
                                                 Segment("seg/a", 400, 200)})},
                    {"MapElements", std::move(elements)}};
        ASSERT_TRUE(map_->Serialize(doc, false));
        LoadFully();
        host_ = engine::GameObject::Create("Host");
        map_->SetHostTransform(host_->transform());
    }
    void MoveHost(float z) {
        host_->transform()->SetLocalPosition({0, 0, z});
        engine_->Step();
    }
    // Names entries as "barrel@30", with z cut to a whole number. Entries whose unit is already
    // gone are left out, so the list can be shorter than activateds().
    std::vector<std::string> Activated() {
        std::vector<std::string> out;
        for (const auto& u : map_->activateds())
            if (u) out.push_back(u->gameObject()->name + "@" + std::to_string(int(u->transform()->localPosition().z)));
        return out;
    }
    engine::GameObject* host_ = nullptr;
};

TEST_F(TrackStreamingTest, EntersOneUnitPerFrameInEntryOrder) {
    Load(Json::array({Element("Obstacle/barrel", 30.0), Element("Obstacle/barrel", 45.0),
                      Element("Obstacle/barrel", 50.0)}));
    MoveHost(0);
    EXPECT_EQ(Activated(), (std::vector<std::string>{"barrel@30"}));
    MoveHost(0);
    EXPECT_EQ(Activated(), (std::vector<std::string>{"barrel@30", "barrel@45"}));
    MoveHost(0);
    // A unit enters when its z is less than the host's z + 50, and at most one does so per frame.
    // The barrel at 45 was in range from the start but had to wait its turn; the one at 50 needs
    // the host to be past 0.
    EXPECT_EQ(map_->elementIndex(), 2);  // 50 is not less than 50 ahead
    MoveHost(0.5f);
    EXPECT_EQ(map_->elementIndex(), 3);
    EXPECT_TRUE(map_->activateds().back()->isRunning);
}

struct FreeCase {
    const char* name;
    const char* path;
    float keptAt;   // host z on the last frame the unit is still there
    float freedAt;  // host z on the first frame it is gone (0: never)
};

// Takes its parameter through the interface class, since the streaming fixture already brings the
// test base.
class TrackFreeingTest : public TrackStreamingTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(TrackFreeingTest, FreesUnitsLeftBehindByKind) {
    Load(Json::array({Element(GetParam().path, 100.0)}));
    // The unit at 100 is in range from here, as 100 is less than 60 + 50. It has to be active
    // before the freeing rules can apply to it.
    MoveHost(60);
    ASSERT_EQ(map_->activateds().size(), 1u);
    MoveHost(GetParam().keptAt);
    // A second frame at the same place shows that the limit is a distance and not a delay. An
    // accelerator is kept up to 25 behind the host and an obstacle up to 175; exactly on the limit
    // it still stays.
    MoveHost(GetParam().keptAt);
    EXPECT_EQ(map_->activateds().size(), 1u);
    // Kinds that are never freed are tried with a host far beyond either limit.
    MoveHost(GetParam().freedAt > 0 ? GetParam().freedAt : 5000.0f);
    engine_->Step();  // the destroy lands at the end of the frame
    // The elements list keeps a slot for the unit after it is destroyed; the slot then reads as
    // null.
    const bool gone = map_->elements()[0].get() == nullptr;
    EXPECT_EQ(gone, GetParam().freedAt > 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrackFreeingTest,
                         ::testing::Values(FreeCase{"Accelerator", "Accelerator/accelerator02", 125.0f, 125.5f},
                                           FreeCase{"Obstacle", "Obstacle/barrel", 275.0f, 275.5f},
                                           FreeCase{"Cliff", "Cliff/cliff", 300.0f, 0},
                                           FreeCase{"DeathZone", "DeathZone/pit", 300.0f, 0},
                                           FreeCase{"JumpPlatform", "Accelerator/jump", 300.0f, 0},
                                           FreeCase{"SlowZone", "SlowZone/mud", 300.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackStreamingTest, AUnitDestroyedByItselfIsDroppedAndFreesNothingElseThatFrame) {
    Load(Json::array({Element("Obstacle/barrel", 10.0), Element("Accelerator/accelerator02", 20.0)}));
    MoveHost(0);
    MoveHost(0);
    ASSERT_EQ(map_->activateds().size(), 2u);
    engine::Object::Destroy(map_->activateds()[0]->gameObject());
    // This frame drops the dead barrel's entry and goes no further, although the accelerator is
    // 180 behind and its limit is 25. The next frame frees it.
    MoveHost(200);  // the accelerator is now far behind too
    EXPECT_EQ(map_->activateds().size(), 1u);
    EXPECT_TRUE(map_->elements()[1]);
    MoveHost(200);
    engine_->Step();
    EXPECT_TRUE(map_->activateds().empty());
}

TEST_F(TrackStreamingTest, MovesPassedSegmentsToTheFront) {
    Load(Json::array());
    const auto& buffer = map_->segmentBuffer();
    buffer[0].segmentObject->SetLocalPosition({3, 2, 0});
    MoveHost(500);
    EXPECT_FLOAT_EQ(buffer[0].segmentObject->localPosition().z, 0.0f);
    MoveHost(500.5f);
    // A segment moves once the host is more than 500 past its start, and goes to the end of the
    // road so far, z 600. Its x and y are set back to 0 as well.
    EXPECT_EQ(buffer[0].segmentObject->localPosition(), engine::Vector3(0, 0, 600));
    EXPECT_FLOAT_EQ(buffer[1].segmentObject->localPosition().z, 200.0f);
    MoveHost(700.5f);
    EXPECT_FLOAT_EQ(buffer[1].segmentObject->localPosition().z, 800.0f);
    // One frame makes four moves here. The third segment goes from 400 to 1000, the first from 600
    // to 1200, the second from 800 to 1400, and the third again from 1000 to 1600, which brings
    // the filled length to 1800.
    MoveHost(1500.5f);  // round the buffer
    EXPECT_FLOAT_EQ(map_->cycleFillLength(), 1800.0f);
    EXPECT_FLOAT_EQ(buffer[0].segmentObject->localPosition().z, 1200.0f);
}

TEST_F(TrackStreamingTest, ReportsProgressAndCompletionWhilePlaying) {
    Load(Json::array({Element("Terminal/terminal", 499.0)}));
    int completed = 0;
    map_->onGameCompleted.Add([&] { ++completed; });
    MoveHost(250);
    EXPECT_FLOAT_EQ(map_->gameProgress, 0.0f);  // not playing yet
    map_->Play();
    MoveHost(250);
    // The terminal at 499 makes the length 500, so 250 is half way.
    EXPECT_FLOAT_EQ(map_->gameProgress, 0.5f);
    MoveHost(501);
    // At 501 the plain ratio would be above 1; progress is held at 1.
    EXPECT_FLOAT_EQ(map_->gameProgress, 1.0f);
    EXPECT_EQ(completed, 1);
    map_->Stop();
    MoveHost(510);
    EXPECT_EQ(completed, 1);
}

TEST_F(TrackStreamingTest, WithoutATerminalThereIsNoFinish) {
    Load(Json::array({Element("Obstacle/barrel", 50.0)}));
    int completed = 0;
    map_->onGameCompleted.Add([&] { ++completed; });
    map_->Play();
    MoveHost(100000);
    // The length is the largest float here, so the ratio stays next to nothing however far the
    // host goes.
    EXPECT_LT(map_->gameProgress, 1e-6f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TrackStreamingTest, ElementsAreEnteredWhileTheTrackStillLoads) {
    SetLevelRepeat(1);
    host_ = engine::GameObject::Create("Host");
    // Unlike in Load, the host is attached before the document is read, so streaming and loading
    // run side by side.
    map_->SetHostTransform(host_->transform());
    Json doc = {{"MapSegments", Json::array({Segment("seg/a", 0, 200)})},
                {"MapElements", Json::array({Element("Obstacle/barrel", 10.0), Element("Obstacle/barrel", 20.0),
                                             Element("Obstacle/barrel", 300.0)})}};
    ASSERT_TRUE(map_->Serialize(doc, false));
    engine_->Step();  // the segment
    engine_->Step();  // the first element, entered by the loader
    EXPECT_FALSE(map_->mapElementsLoaded());
    EXPECT_EQ(map_->activateds().size(), 1u);
}

TEST_F(TrackStreamingTest, StopsWhenTheHostIsGone) {
    Load(Json::array({Element("Obstacle/barrel", 10.0), Element("Obstacle/barrel", 20.0)}));
    engine::Object::Destroy(host_);
    engine_->Step();  // the host still rides this frame
    engine_->Step();
    engine_->Step();
    // The destroyed host lasts through the first frame, which lets in the barrel at 10. The one at
    // 20 is well within range, but without a host no more units enter.
    EXPECT_EQ(map_->activateds().size(), 1u);
    EXPECT_EQ(map_->hostTransform(), nullptr);
}

}  // namespace
