// The map unit kinds that act without a rider: the ribbon's texture flip,
// obstacles waking up, animated scenery launching, death zones reporting,
// the finish banner's localised texture and the checked element paths.
#include "engine/animation/PathFollower.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/scene/PrefabReader.h"
#include "game/world/UnitFixture.h"
#include "game/world/WorldFixture.h"
#include "tests/game/data/config/SyntheticTables.h"
#include "world/MapUnitAccelerator_TexAnim.h"
#include "world/MapUnitAnimated.h"
#include "world/MapUnitDeathZone.h"
#include "world/MapUnitObstacle.h"
#include "world/MapUnitTerminal.h"

namespace {

using engine::Json;
using engine::Vector3;

// ---- the ribbon's running arrows ---------------------------------------------

class TexAnimTest : public UnitFixture {
protected:
    // Builds the ribbon part from a description, with a chosen number of textures and with or
    // without a renderer, so the setups that leave isInit false can be made too. The name arrows
    // matters, as the logged messages begin with it.
    MapUnitAccelerator_TexAnim* Build(int textures, bool renderer) {
        Json frames = Json::array();
        for (int i = 0; i < textures; ++i) frames.push_back("Textures/Elements/ribbon_" + std::to_string(i));
        Json components = Json::array();
        if (renderer) components.push_back({{"type", "MeshRenderer"}, {"material", {{"shader", "Unlit/Texture"}}}});
        components.push_back({{"type", "MapUnitAccelerator_TexAnim"}, {"textures", frames}, {"changeTime", 0.2}});
        engine::GameObject* go =
            engine::PrefabReader::BuildLive({{"name", "arrows"}, {"components", components}}, nullptr, "test");
        return go->GetComponent<MapUnitAccelerator_TexAnim>();
    }
};

TEST_F(TexAnimTest, ShowsEachTextureInTurnEveryChangeTime) {
    auto* anim = Build(3, true);
    ASSERT_TRUE(anim->isInit);
    engine::Material* mat = anim->render->material();
    std::vector<int> shown;
    // Each step adds 0.1 s, so with a changeTime of 0.2 the odd steps end at 0.2, 0.4, 0.6 and 0.8
    // s, just after a flip. The first flip shows texture 0, not 1, and the fourth wraps round to
    // 0.
    for (int step = 0; step < 8; ++step) {
        anim->Advance(0.1f);
        for (int i = 0; i < 3; ++i)
            if (mat->mainTexture == anim->textures[static_cast<size_t>(i)] && step % 2 == 1) shown.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(TexAnimTest, RunsOnTheFrameClock) {
    auto* anim = Build(2, true);
    ASSERT_EQ(anim->textures.size(), 2u);
    // Flips fall due at 0.2 and 0.4 s; the checks at 0.25 and 0.45 s sit just behind them, with
    // room for the frame length.
    Run(0.25f);
    EXPECT_EQ(anim->render->material()->mainTexture, anim->textures[0]);
    Run(0.2f);
    EXPECT_EQ(anim->render->material()->mainTexture, anim->textures[1]);
}

TEST_F(TexAnimTest, OneTextureOrNoRendererLogsAndNeverFlips) {
    {
        // Capture begins before Build, because the complaint is logged while the component is set
        // up. The block ends it before the second case starts its own.
        engine::LogCapture log;
        auto* anim = Build(1, true);
        EXPECT_FALSE(anim->isInit);
        EXPECT_TRUE(log.Contains("arrowstextures有问题")) << log.All();
        const auto before = anim->render->material()->mainTexture;
        anim->Advance(1.0f);
        EXPECT_EQ(anim->render->material()->mainTexture, before);
    }
    engine::LogCapture log;
    auto* bare = Build(3, false);
    EXPECT_FALSE(bare->isInit);
    EXPECT_TRUE(log.Contains("arrows身上没有Renderer")) << log.All();
    bare->Advance(1.0f);  // nothing to flip, nothing breaks
}

TEST_F(TexAnimTest, ShippedRibbonsAnimate) {
    auto* ribbon = SpawnAt<MapUnit>("Accelerator/accelerator02", 0, 20);
    ASSERT_NE(ribbon, nullptr);
    auto* anim = ribbon->GetComponentInChildren<MapUnitAccelerator_TexAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->isInit);
    EXPECT_GE(anim->textures.size(), 2u);
    EXPECT_EQ(ribbon->gameObject()->layer(), GameLayers::AccelerationRibbon);
}

// ---- obstacles -----------------------------------------------------------------

TEST_F(UnitFixture, ObstacleWaitsKinematicThenFallsLooseWhenEntered) {
    auto* cone = SpawnAt<MapUnitObstacle>("Obstacle/cone", 0, 100);
    ASSERT_NE(cone, nullptr);
    auto* rb = cone->GetComponent<engine::Rigidbody>();
    auto* col = cone->GetComponent<engine::Collider>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_TRUE(col->isTrigger());
    EXPECT_EQ(rb->interpolation, engine::RigidbodyInterpolation::Interpolate);
    EXPECT_FLOAT_EQ(cone->refz(), 250.0f);  // freed 25 past z 250: once the player passes z 275

    // A body rolling into the waiting cone passes through it.
    Body("ball", {0, 0.4f, 96}, {0.5f, 0.5f, 0.5f}, 20, {0, 0, 8});
    // The ball covers the 4 units to the cone in this half second, and the cone must not have
    // moved: while kinematic it ignores pushes and gravity alike.
    Run(0.5f);
    EXPECT_NEAR(cone->transform()->position().z, 100.0f, 1e-3f);

    // Enter has to change both flags: a loose body whose collider is still a trigger would sink
    // through the road, and a solid but kinematic cone would stand like a post.
    cone->Enter();
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(col->isTrigger());
    Body("ball2", {0, 0.4f, 97}, {0.5f, 0.5f, 0.5f}, 20, {0, 0, 10});
    Run(0.6f);
    EXPECT_GT(cone->transform()->position().z, 100.2f);  // knocked ahead
}

// ---- animated scenery ------------------------------------------------------------

class AnimatedTest : public UnitFixture {
protected:
    MapUnitAnimated* Plane(float z) {
        return Spawn<MapUnitAnimated>("Animated/plane",
                                      {{"px", 0.0}, {"py", 0.0}, {"pz", static_cast<double>(z)}, {"rx", 0}, {"ry", 0}, {"rz", 0}});
    }
    // Returns the transform so a test can move the camera later; the offscreen launch depends on
    // how far this camera has come along z.
    engine::Transform* Camera(float z) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->AddComponent<engine::Camera>();
        go->transform()->SetPosition({0, 3, z});
        return go->transform();
    }
    static engine::PathFollower* Path(MapUnitAnimated* unit) {
        // Passing true makes the search include inactive objects: rootNode is switched off until
        // the launch, and its path would not be found otherwise.
        return unit->rootNode->GetComponentInChildren<engine::PathFollower>(true);
    }
};

TEST_F(AnimatedTest, StartsHiddenAndStillUntilEntered) {
    auto* plane = Plane(90);
    ASSERT_TRUE(plane->rootNode);
    EXPECT_FALSE(plane->rootNode->activeSelf());
    ASSERT_NE(Path(plane), nullptr);
    EXPECT_FALSE(Path(plane)->enabled());
}

TEST_F(AnimatedTest, OffscreenLaunchesAtTheFirstCheckWhenTheCameraIsAlreadyPast) {
    Camera(95);
    auto* plane = Plane(90);
    plane->Enter();
    // The camera at z 95 is already past the plane at 90, yet the launch waits for the first
    // check, about one second after Enter: still hidden at 0.9 s, shown by 1.1 s.
    Run(0.9f);
    EXPECT_FALSE(plane->rootNode->activeSelf());
    Run(0.2f);
    EXPECT_TRUE(plane->rootNode->activeSelf());
    EXPECT_TRUE(Path(plane)->enabled());
    const Vector3 start = Path(plane)->transform()->position();
    Run(0.5f);
    EXPECT_GT(Vector3::Distance(Path(plane)->transform()->position(), start), 3.0f);  // it flies
}

TEST_F(AnimatedTest, OffscreenWaitsForTheCameraToPass) {
    engine::Transform* cam = Camera(40);
    auto* plane = Plane(90);
    plane->Enter();
    Run(3.0f);
    EXPECT_FALSE(plane->rootNode->activeSelf());
    cam->SetPosition({0, 3, 91});
    // Checks come a second apart, so 1.05 s holds at least one wherever the last one fell.
    Run(1.05f);
    EXPECT_TRUE(plane->rootNode->activeSelf());
}

TEST_F(AnimatedTest, ImmediateLaunchesAtOnceAndNoneNever) {
    auto* now = Plane(90);
    // The mode has to be set before Enter, which acts on it. No time runs before the checks, so
    // the launch happens inside Enter, and here without the test placing a camera.
    now->launchMode = MapUnitAnimated::LaunchMode::immediate;
    now->Enter();
    EXPECT_TRUE(now->rootNode->activeSelf());
    EXPECT_TRUE(Path(now)->enabled());
    // With the camera at z 200, far past the plane, an offscreen plane would launch; the mode none
    // is what keeps this one hidden.
    Camera(200);
    auto* never = Plane(90);
    never->launchMode = MapUnitAnimated::LaunchMode::none;
    never->Enter();
    Run(3.0f);
    EXPECT_FALSE(never->rootNode->activeSelf());
}

// ---- death zones ------------------------------------------------------------------

TEST_F(UnitFixture, DeathZoneReportsWhatFallsIntoItOnlyOnceEntered) {
    auto* pit = SpawnAt<MapUnitDeathZone>("DeathZone/deathzone", 0, 60);
    ASSERT_NE(pit, nullptr);
    int hits = 0;
    MapUnitDeathZone* sender = nullptr;
    std::string what;
    const auto token = MapUnitDeathZone::beStriked().Add([&](MapUnitDeathZone* z, const engine::Collision& c) {
        ++hits;
        sender = z;
        what = c.gameObject ? c.gameObject->name : "";
    });
    road_->SetActive(false);  // nothing but the pit below
    // This body goes through the pit's place before Enter and must leave no report. Its name
    // differs from the second body's, so the recorded name shows which of the two was reported.
    Body("early", {0, 1.0f, 60}, {0.5f, 0.5f, 0.5f}, 10, {0, -2, 0});
    Run(1.0f);
    EXPECT_EQ(hits, 0);  // not entered yet
    pit->Enter();
    Body("late", {1.0f, 1.5f, 61}, {0.5f, 0.5f, 0.5f}, 10, {0, -2, 0});
    Run(1.0f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(sender, pit);
    EXPECT_EQ(what, "late");
    MapUnitDeathZone::beStriked().Remove(token);
}

// ---- the finish banner --------------------------------------------------------------

class TerminalTest : public UnitFixture {
protected:
    // Fills a text table that names the banner's texture under the key the banner looks up. Call
    // it before spawning the terminal; the tables last until TearDown.
    void SetTexture(const std::string& name) {
        tables_ = std::make_unique<SyntheticTables>();
        tables_->Set("StringTemplate", SyntheticTables::Text({{"@110001", name}}));
    }
    void TearDown() override {
        tables_.reset();
        UnitFixture::TearDown();
    }
    static std::string BannerTexture(MapUnitTerminal* t) {
        auto* r = t->GetComponentInChildren<engine::Renderer>();
        auto tex = r ? r->material()->mainTexture : nullptr;
        // Path and name are joined so a test can search for the texture's name in either. No
        // renderer or no texture gives an empty string, in which such a search finds nothing.
        return tex ? tex->path + tex->name : "";
    }
    std::unique_ptr<SyntheticTables> tables_;
};

TEST_F(TerminalTest, BannerTakesTheTextureTheLocalisedTextNames) {
    SetTexture("Texture/Terminal/Terminal_zh");
    auto* t = SpawnAt<MapUnitTerminal>("Terminal/terminal", 0, 600);
    Run(0.1f);
    EXPECT_NE(BannerTexture(t).find("Terminal_zh"), std::string::npos) << BannerTexture(t);
}

TEST_F(TerminalTest, WithoutLocalisingKeepsItsOwnTexture) {
    SetTexture("Texture/Terminal/Terminal_zh");
    engine::Ref<engine::GameObject> prefab = engine::PrefabLibrary::Load("Entities/MapElement/Terminal/terminal");
    auto* t = engine::Instantiate(prefab, elements_)->GetComponent<MapUnitTerminal>();
    // The flag is cleared between Instantiate and Serialize, which is why the unit is made by
    // hand; its own texture is read before Serialize could lead to another.
    t->needLocalize = false;
    const std::string own = BannerTexture(t);
    ASSERT_TRUE(t->Serialize({{"px", 0.0}, {"pz", 600.0}}));
    Run(0.1f);
    EXPECT_EQ(BannerTexture(t), own);
    EXPECT_EQ(own.find("Terminal_zh"), std::string::npos);
}

TEST_F(TerminalTest, AnUnusableTextureNameIsLoggedAndLeftAlone) {
    // The text climbs out of the asset folders, so it can't be used as a texture name. The
    // terminal still spawns, the problem is logged and the banner goes on showing Terminal_en.
    SetTexture("../../secret");
    engine::LogCapture log;
    auto* t = SpawnAt<MapUnitTerminal>("Terminal/terminal", 0, 600);
    Run(0.1f);
    EXPECT_TRUE(log.Contains("finish line texture")) << log.All();
    EXPECT_NE(BannerTexture(t).find("Terminal_en"), std::string::npos);
}

// ---- element paths from the track -------------------------------------------------

class ElementPathTest : public WorldFixture {};

TEST_F(ElementPathTest, AnUnusablePathSkipsItsElementAndKeepsTheRest) {
    SetLevelRepeat(1);
    Json escape = Element("Obstacle/barrel", 20.0);
    escape["path"] = "Entities/MapElement/../../../etc/passwd";
    Json absolute = Element("Obstacle/barrel", 25.0);
    absolute["path"] = "/Entities/MapElement/Obstacle/barrel";
    // The two refused entries stand between the barrel and the gem; a loader that gave up at the
    // first one would lose the gem.
    const Json doc = {{"MapSegments", Json::array({Segment("seg/a", 0.0, 40.0)})},
                      {"MapElements", Json::array({Element("Obstacle/barrel", 10.0), escape, absolute,
                                                   Element("Treasure/gem", 30.0)})}};
    engine::LogCapture log;
    ASSERT_TRUE(map_->Serialize(doc, false));
    // Serialize returns true despite the refused entries. The elements are counted once loading
    // has finished: the barrel at z 10 and the gem at z 30 make 2.
    LoadFully();
    EXPECT_TRUE(log.Contains("\"Entities/MapElement/../../../etc/passwd\" is not a usable asset key")) << log.All();
    EXPECT_TRUE(log.Contains("\"/Entities/MapElement/Obstacle/barrel\" is not a usable asset key")) << log.All();
    EXPECT_EQ(map_->elements().size(), 2u);
}

}  // namespace
