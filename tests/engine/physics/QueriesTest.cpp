/*
 * Sends rays, casts and overlaps at a fixed row of three boxes along +z and checks which collider
 * is reported and where. From the origin a query meets the trigger zone first (z 1.5 to 2.5), then
 * the near box on "Motor" (4 to 6), then the far box on "Road" (11 to 13), so the layer mask and
 * trigger rule decide the answer. Several tests query right after a change, with no step between,
 * because queries must not work from outdated shapes or layers.
 */
#include <array>

#include "PhysicsTestUtil.h"

using namespace engine;
using namespace physics_test;

namespace {

struct QueriesTest : PhysicsFixture {
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    GameObject* zone = nullptr;
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Comes after the base SetUp, which resets the layer names and would wipe these.
        LayerMask::SetLayerName(10, "Road");
        LayerMask::SetLayerName(11, "Motor");
        near = StaticBox("Near", {0, 0, 5}, {2, 2, 2});  // faces z = 4
        near->SetLayer(11);
        far = StaticBox("Far", {0, 0, 12}, {2, 2, 2});  // faces z = 11
        far->SetLayer(10);
        // Keeps the layer it was created with, which the Road and Motor masks do not cover.
        zone = StaticBox("Zone", {0, 0, 2}, {2, 2, 1});  // a trigger spanning z 1.5 .. 2.5
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    }
};

}  // namespace

TEST_F(QueriesTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Road"), 10);
    // An unknown name gives -1, which must not be used as a shift count; GetMask below adds no bit
    // for it.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(11), "Motor");
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::GetMask("Road", "Motor", "Nowhere"), (1 << 10) | (1 << 11));
}

TEST_F(QueriesTest, RaycastReportsTheClosestHitWithItsDetails) {
    RaycastHit hit;
    // Ignore lets the ray pass the trigger zone, which lies nearer than the expected box.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    // The box has no Rigidbody, so the hit carries none, while collider and transform are still
    // filled in.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, near->transform());
    // The box's face is 4.0 away, so a ray of 3.9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, Physics::kAllLayers, Physics::QTI::Ignore));
}

TEST_F(QueriesTest, LayerMaskAndTriggerRuleChooseWhatIsHit) {
    struct Case {
        int mask;
        // Matters only in rows that use UseGlobal; Collide and Ignore override it, as the third
        // and fourth rows show.
        bool globalTriggers;
        Physics::QTI qti;
        const char* expected;
    } cases[] = {
        {Physics::kAllLayers, true, Physics::QTI::UseGlobal, "Zone"},
        {Physics::kAllLayers, false, Physics::QTI::UseGlobal, "Near"},
        {Physics::kAllLayers, false, Physics::QTI::Collide, "Zone"},
        {Physics::kAllLayers, true, Physics::QTI::Ignore, "Near"},
        {LayerMask::GetMask("Road"), true, Physics::QTI::UseGlobal, "Far"},
        {LayerMask::GetMask("Road", "Motor"), true, Physics::QTI::Ignore, "Near"},
        {1 << 3, true, Physics::QTI::UseGlobal, ""},
    };
    for (const Case& c : cases) {
        // A static setting, so every row sets it again; otherwise the choice of the row before
        // would carry over.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.qti);
        // The collider is read only when something was found. No box is on layer 3, so the last
        // row expects an empty name.
        EXPECT_EQ(found ? hit.collider->gameObject()->name : std::string(), c.expected)
            << c.mask << " " << c.globalTriggers << " " << static_cast<int>(c.qti);
    }
}

TEST_F(QueriesTest, CastsStartingInsideAColliderDoNotReportIt) {
    RaycastHit hit;
    // Starts at the centre of the near box, so that box is passed over and the ray goes on to the
    // far one.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 100.0f, Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
    ASSERT_TRUE(Physics::SphereCast({0, 0, 5}, 0.3f, {0, 0, 1}, hit, 100.0f, Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
    // The sphere's centre stops one radius before the face at z 11: 11 - 0.3 - 5 = 5.7.
    EXPECT_NEAR(hit.distance, 11.0f - 0.3f - 5.0f, 0.05f);
    auto all = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100.0f, Physics::kAllLayers, Physics::QTI::Collide);
    // This ray starts outside all three boxes, so each is reported, and the order must run from
    // nearest to farthest.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject(), zone);
    EXPECT_EQ(all[1].collider->gameObject(), near);
    EXPECT_EQ(all[2].collider->gameObject(), far);
    // Ends 0.5 inside the near box; the next line ends 0.5 before its face, having crossed only
    // the ignored trigger.
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.5f}, Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.5f}, Physics::kAllLayers, Physics::QTI::Ignore));
}

TEST_F(QueriesTest, BoxCastFromInsideItsOwnBodyStillFindsTheBoxAhead) {
    // Builders take full sizes but BoxCast takes half extents: the car spans z -4 to -2, and the
    // cast box -3.95 to -2.05.
    Rigidbody* car = DynamicBox("Car", {0, 0, -3}, {1, 1, 2});
    car->SetIsKinematic(true);
    engine.Step();
    RaycastHit hit;
    // The look-ahead box starts inside the car's own collider.
    ASSERT_TRUE(Physics::BoxCast({0, 0, -3}, {0.55f, 0.55f, 0.95f}, {0, 0, 1}, hit, Quaternion::identity(), 8.0f,
                                 Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    // Measured from the cast box's front at -2.05 to the wall at 4, which is 6.05. The next cast,
    // limited to 5, therefore finds nothing.
    EXPECT_NEAR(hit.distance, 4.0f - (-3.0f + 0.95f), 0.05f);
    EXPECT_FALSE(Physics::BoxCast({0, 0, -3}, {0.55f, 0.55f, 0.95f}, {0, 0, 1}, Quaternion::identity(), 5.0f,
                                  Physics::kAllLayers, Physics::QTI::Ignore));
    // Rotated, the long box reaches the wall sooner.
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.2f, 0.2f, 1.5f}, {0, 0, 1}, hit, Quaternion::identity(), 8.0f,
                                 Physics::kAllLayers, Physics::QTI::Ignore));
    const float straight = hit.distance;
    // The same box with its long side on x. Turned 90 degrees about y it points along z, so both
    // casts travel 4 - 1.5 = 2.5.
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {1.5f, 0.2f, 0.2f}, {0, 0, 1}, hit, Quaternion::Euler(0, 90, 0), 8.0f,
                                 Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_NEAR(hit.distance, straight, 0.05f);
}

TEST_F(QueriesTest, OverlapsFindCollidersInReachAndRespectTheCap) {
    // The sphere spans z 2.5 to 4.5: it just touches the zone's back face and reaches 0.5 into the
    // near box, so a bare touch counts.
    auto found = Physics::OverlapSphere({0, 0, 3.5f}, 1.0f, Physics::kAllLayers, Physics::QTI::Collide);
    ASSERT_EQ(found.size(), 2u);  // the zone and the near box
    std::array<Collider*, 1> one{};
    // Two colliders are in reach but the buffer holds one, so the count returned is what was
    // stored, not what was there.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 3.5f}, 1.0f, one, Physics::kAllLayers, Physics::QTI::Collide), 1);
    EXPECT_NE(one[0], nullptr);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.5f}, 1.0f, Physics::kAllLayers, Physics::QTI::Ignore).size(), 1u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 12}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 0.5f));
    // The far box is on "Road", so the "Motor" mask hides it from the same sphere that found it
    // above.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 12}, 0.1f, LayerMask::GetMask("Motor")));
    // Half extents of 3.2 along z reach from 4.8 to 11.2, into both boxes. Turned 90 degrees
    // below, the box covers just 7.5 to 8.5 and fits in the gap between them.
    auto boxed = Physics::OverlapBox({0, 0, 8}, {0.5f, 0.5f, 3.2f}, Quaternion::identity(), Physics::kAllLayers,
                                     Physics::QTI::Ignore);
    EXPECT_EQ(boxed.size(), 2u);
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 8}, {0.5f, 0.5f, 3.2f}, Quaternion::Euler(0, 90, 0), Physics::kAllLayers,
                                    Physics::QTI::Ignore)
                    .empty());
}

TEST_F(QueriesTest, DisabledAndMovedCollidersAreSeenAtOnce) {
    // No step follows: the next ray must already miss this collider.
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::kAllLayers, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), far);
    far->transform()->SetPosition({0, 0, 20});
    engine.Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::kAllLayers, Physics::QTI::Ignore));
    // The centre moved to z 20 and the half depth is 1, so the face is at 19.
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
    EXPECT_EQ(far->GetComponent<Collider>()->bounds().center, Vector3(0, 0, 20));
}

// Queries that follow other queries, with no step between: a layer set or a
// shape resized in between must be seen by the next one.
TEST_F(QueriesTest, LayerAndShapeChangesBetweenQueriesAreSeenAtOnce) {
    const int road = LayerMask::GetMask("Road");
    RaycastHit hit;
    // This first query matters: it gives the world a chance to take in the old layers, which the
    // queries below must not go on using.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, road, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), far);

    near->SetLayer(10);  // "Road"
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, road, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), near);
    // Leaving the mask has to be noticed as promptly as joining it.
    near->SetLayer(11);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, road, Physics::QTI::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), far);

    // The far box grows toward the start point: its face moves from z 11 to 9.
    far->GetComponent<BoxCollider>()->SetSize({2, 2, 6});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, road, Physics::QTI::Ignore));
    // Depth 6 about the centre at z 12 gives 12 - 3 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}
