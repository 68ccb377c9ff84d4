/*
 * Runs bodies through short simulations and compares their motion with results worked out by hand:
 * falling, drag, force modes, frozen rotation, fast bodies, kinematic bodies, centre of mass and
 * interpolation. Some tests advance the whole engine, which also applies the time scale and the
 * drawn pose; others call the world's Step, which runs physics alone for the given time. Each
 * fixture test starts with a new engine, and the determinism test builds one for each of its two
 * runs.
 */
#include <cmath>
#include <memory>

#include "PhysicsTestUtil.h"

using namespace engine;
using namespace physics_test;

namespace {
using RigidbodyTest = PhysicsFixture;
}

TEST_F(RigidbodyTest, BodyFallingOntoABoxComesToRest) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = DynamicBox("Crate", {0, 3, 0}, {1, 1, 1});
    engine.RunSeconds(0.5f);
    // Half a second of free fall covers about 1.2 m, which takes the crate from 3 to about 1.8,
    // still above the ground.
    EXPECT_LT(box->transform()->position().y, 2.0f) << "falls";
    engine.RunSeconds(4.0f);
    // The ground's top is y 0, so a resting crate has its centre at half its edge.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(box->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(box->transform()->position().x, 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, DragScalesVelocityByOneOverOnePlusDragTimesStep) {
    GameObject* go = GameObject::Create("Puck");
    auto* rb = go->AddComponent<Rigidbody>();
    // Gravity and angular drag are off and there is no collider, so drag alone changes the
    // velocity.
    rb->useGravity = false;
    rb->drag = 2.0f;
    rb->angularDrag = 0.0f;
    rb->SetVelocity({10, 0, 0});
    engine.Step();  // one fixed step of 0.02
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 2.0f * 0.02f), 1e-4f);
    // The position uses the velocity after drag: 10 / 1.04 * 0.02 = 0.1923. Moving before damping
    // would give 0.2.
    EXPECT_NEAR(go->transform()->position().x, 10.0f / 1.04f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirLaw) {
    struct Case {
        ForceMode mode;
        // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
        // step: 0.1, 0.2, 5 and 10 in this order. A mass other than 1 is needed to tell the modes
        // apart.
        float expected;  // velocity after one step of a push of 10 on a body of mass 2
    } cases[] = {{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10.0f * 0.02f},
                 {ForceMode::Impulse, 10.0f / 2.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Pushed");
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(2.0f);
        rb->useGravity = false;
        // One step before the push, so the force acts on a body the world has already simulated.
        world().Step(0.02f);
        rb->AddForce({0, 0, 10}, c.mode);
        world().Step(0.02f);
        EXPECT_NEAR(rb->velocity().z, c.expected, 1e-4f) << static_cast<int>(c.mode);
        Object::DestroyImmediate(go);
    }
}

TEST_F(RigidbodyTest, FrozenRotationHoldsUnderOffCentreHits) {
    StaticBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    Rigidbody* target = DynamicBox("Target", {0, 0.5f, 0}, {1, 1, 1}, 2.0f);
    target->SetConstraints(RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(target->isRotationFrozen());
    // The push meets the body 0.5 to the side and 0.4 above its centre. It gives 20 / 2 = 10 m/s
    // along z and a torque that would spin a body free to turn.
    target->AddForceAtPosition({0, 0, 20}, target->transform()->position() + Vector3(0.5f, 0.4f, 0),
                               ForceMode::Impulse);
    // Comes from behind and to one side, near the target's top, for a second off-centre hit, this
    // time through a contact.
    Rigidbody* bullet = Ball("Bullet", {0.45f, 0.8f, -4}, 0.2f, 5.0f);
    bullet->useGravity = false;
    bullet->SetVelocity({0, 0, 30});
    engine.RunSeconds(1.0f);
    EXPECT_GT(target->transform()->position().z, 0.5f) << "was pushed";
    EXPECT_EQ(target->transform()->rotation(), Quaternion::identity());
    EXPECT_LT(target->angularVelocity().magnitude(), 1e-5f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastSmallBodyAtAThinWall) {
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    } cases[] = {{CollisionDetectionMode::Discrete, false}, {CollisionDetectionMode::Continuous, true}};
    for (const Case& c : cases) {
        GameObject* wall = StaticBox("Wall", {0, 0, 10}, {4, 4, 0.05f});
        // At 3 m per step the ball is at z 9 and then at 12, so it is never inside the wall (9.975
        // to 10.025) at the end of a step. Discrete checks therefore miss it, and only the sweep
        // finds the wall.
        Rigidbody* shot = Ball("Shot", {0, 0, 0}, 0.05f, 0.1f);
        shot->useGravity = false;
        shot->SetCollisionDetectionMode(c.mode);
        shot->SetVelocity({0, 0, 150});  // 3 m per step
        for (int i = 0; i < 25; ++i) world().Step(0.02f);
        EXPECT_EQ(shot->transform()->position().z < 10.0f, c.stopped) << shot->transform()->position();
        // Both objects go before the next mode is tried, so its shot meets a single wall and no
        // earlier ball.
        Object::DestroyImmediate(wall);
        Object::DestroyImmediate(shot->gameObject());
    }
}

TEST_F(RigidbodyTest, ContinuousDetectionLetsAFastBodySlideAlongTheGround) {
    // Its swept sphere starts touching the ground it rides on; only what the
    // motion runs into may stop it.
    StaticBox("Ground", {0, -0.5f, 50}, {10, 1, 200});
    GameObject* wall = StaticBox("Wall", {0, 1, 40}, {4, 4, 0.05f});
    // With height 0.4 and its centre at y 0.2, the box's bottom lies exactly on the ground from
    // the start.
    Rigidbody* sled = DynamicBox("Sled", {0, 0.2f, 0}, {0.5f, 0.4f, 1.6f});
    sled->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    sled->SetCenterOfMass({0, -0.2f, 0});  // at its bottom, on the ground
    sled->SetFreezeRotation(true);
    sled->SetVelocity({0, 0, 30});  // 0.6 m per step
    for (int i = 0; i < 50; ++i) {
        // Renews the forward speed that friction takes away but keeps the vertical part, which
        // gravity and the ground contact decide.
        sled->SetVelocity({0, sled->velocity().y, 30});
        world().Step(0.02f);
    }
    // A sweep that counted the ground it rides on as an obstacle would hold the sled near its
    // start.
    EXPECT_GT(sled->transform()->position().z, 20.0f) << "slides on";
    EXPECT_LT(sled->transform()->position().z, 40.0f) << "and still stops at the thin wall";
    Object::DestroyImmediate(wall);
}

TEST_F(RigidbodyTest, ContinuousDetectionSweepsThroughTheShapesNotTheirCentreOfMass) {
    // A low step on the ground that the body's box rides over: only a sweep
    // at the centre of mass (at the box's bottom) would catch on it.
    StaticBox("Ground", {0, -0.5f, 50}, {10, 1, 200});
    StaticBox("Step", {0, 0.02f, 10}, {4, 0.04f, 2});
    // The box's bottom starts at 0.6 - 0.4 = 0.2 while the centre of mass is at 0.6 - 0.6 = 0,
    // below the step's top at 0.04. A sweep from one or the other thus takes a different path.
    Rigidbody* sled = DynamicBox("Sled", {0, 0.6f, 0}, {0.5f, 0.8f, 1.6f});
    sled->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    sled->SetCenterOfMass({0, -0.6f, 0});
    sled->SetFreezeRotation(true);
    for (int i = 0; i < 50; ++i) {
        sled->SetVelocity({0, sled->velocity().y, 30});
        world().Step(0.02f);
    }
    // The step ends at z 11, so passing 20 means the sled got over it.
    EXPECT_GT(sled->transform()->position().z, 20.0f);
}

namespace {
// Runs a fixed scene in an engine of its own, which is gone on return, so a second call starts
// from nothing. Gives two vectors for each body, its position and its forward direction, in the
// order the bodies were created.
std::vector<Vector3> RunStack() {
    Engine e{EngineOptions{0.02f}};
    // The caller is a plain TEST with no fixture, so the registration that SetUp does elsewhere is
    // done here.
    RegisterPhysicsComponents();
    PhysicsFixture::StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Rigidbody*> bodies;
    // Each box starts 0.1 above the one below and is shifted sideways by 0.13 and 0.07, so the
    // stack lands crooked. With the ball rolling into it, many contacts have to be solved, which
    // is where a changing order would show.
    for (int i = 0; i < 6; ++i)
        bodies.push_back(PhysicsFixture::DynamicBox("Box", {0.13f * i, 0.6f + 1.1f * i, 0.07f * i}, {1, 1, 1}));
    bodies.push_back(PhysicsFixture::Ball("Ball", {-3, 1, 0}, 0.5f));
    bodies.back()->SetVelocity({6, 0, 0.3f});
    e.RunSeconds(3.0f);
    std::vector<Vector3> out;
    for (Rigidbody* rb : bodies) {
        out.push_back(rb->transform()->position());
        out.push_back(rb->transform()->rotation() * Vector3::forward());
    }
    return out;
}
}  // namespace

TEST(RigidbodyDeterminism, TheSameRunTwiceGivesTheSamePositions) {
    std::vector<Vector3> a = RunStack();
    std::vector<Vector3> b = RunStack();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, not within a tolerance: the smallest rounding difference, such as from
        // contacts solved in another order, must fail.
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].z, b[i].z);
    }
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody* rb = Ball("Ball", {0, 10, 0}, 0.5f);
    rb->useGravity = false;
    rb->SetVelocity({1, 0, 0});
    engine.Step();
    rb->transform()->SetPosition({100, 10, 0});
    engine.Step();
    // The step starts from the written position and adds 1 m/s * 0.02 s. If the simulated pose won
    // over the transform, x would still be near 0.
    EXPECT_NEAR(rb->transform()->position().x, 100.02f, 1e-3f);
    // The jump must not be taken for motion: about 100 m in one step would be some 5000 m/s.
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyHoldsUntilSwitchedToDynamic) {
    Rigidbody* rb = DynamicBox("Limb", {0, 5, 0}, {0.3f, 0.3f, 1});
    rb->SetIsKinematic(true);
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.0f);
    rb->SetIsKinematic(false);
    engine.RunSeconds(0.5f);
    // Starts from rest at 5 when switched, and half a second of falling is about 1.2 m.
    EXPECT_LT(rb->transform()->position().y, 4.0f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodies) {
    StaticBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    Rigidbody* pusher = DynamicBox("Pusher", {0, 0.5f, -2}, {1, 1, 1});
    pusher->SetIsKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
    for (int i = 1; i <= 50; ++i) {
        // Each target is worked out from i, so no rounding builds up. It advances 0.05 per step,
        // or 2.5 m/s, and ends at -2 + 2.5 = 0.5.
        pusher->MovePosition({0, 0.5f, -2.0f + 0.05f * i});
        engine.Step();
    }
    EXPECT_NEAR(pusher->transform()->position().z, 0.5f, 1e-4f);
    // The pusher's front ends at z 1.0, which puts the crate's centre near 1.5 or beyond; 1.2
    // allows for some overlap in the contact.
    EXPECT_GT(crate->transform()->position().z, 1.2f);
}

TEST_F(RigidbodyTest, NoStepsWhileTheTimeScaleIsZero) {
    Rigidbody* rb = Ball("Ball", {0, 10, 0}, 0.5f);
    Time::SetTimeScale(0.0f);
    engine.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 10.0f);
    // Shows that no step ran at all, not merely that the ball happened to stay in place.
    EXPECT_EQ(world().stepCount(), 0);
    Time::SetTimeScale(1.0f);
    engine.RunSeconds(0.1f);
    EXPECT_LT(rb->transform()->position().y, 10.0f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyWithACentreOfMassBetweenThem) {
    GameObject* root = GameObject::Create("Dumbbell");
    auto* rb = root->AddComponent<Rigidbody>();
    // The two ends have colliders but no Rigidbody, so both become shapes of the body on their
    // parent.
    for (float x : {-1.0f, 1.0f}) {
        GameObject* end = GameObject::Create("End", root->transform());
        end->transform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }
    engine.Step();
    // Equal spheres at -1 and 1 balance at the origin.
    EXPECT_EQ(rb->centerOfMass(), Vector3::zero());
    EXPECT_NE(world().Dump().find("body Dumbbell"), std::string::npos);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
    rb->SetCenterOfMass({0.5f, 0, 0});
    engine.Step();
    // Gravity alone does not turn the body, so the local offset can be added without rotating it.
    // The centre that was set has to survive the step and not be worked out again from the
    // spheres.
    EXPECT_EQ(rb->worldCenterOfMass(), rb->transform()->position() + Vector3(0.5f, 0, 0));
}

TEST_F(RigidbodyTest, InterpolationMovesTheDrawnPoseBetweenSteps) {
    // Half of a physics step per frame, so frames fall between steps and there is something to
    // interpolate.
    engine.SetFrameDelta(0.01f);
    Rigidbody* rb = Ball("Ball", {0, 0, 0}, 0.5f);
    rb->useGravity = false;
    rb->interpolation = RigidbodyInterpolation::Interpolate;
    rb->SetVelocity({1, 0, 0});
    engine.RunFrames(5);  // 0.05 s: two steps done, half way into the third
    // The body itself stands at the end of step two, 0.04. The transform is drawn one step behind,
    // half way between 0.02 and 0.04, hence 0.03.
    EXPECT_NEAR(rb->position().x, 0.04f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().x, 0.03f, 1e-3f);
    engine.Step();
    // One more frame reaches 0.06 s and the third step. The drawn pose now stands at the start of
    // the new interval, which is the body's previous position.
    EXPECT_NEAR(rb->transform()->position().x, 0.04f, 1e-3f);
}

// A kinematic body below a moving body (a rider's bones on its motorcycle)
// rides along with its parent instead of staying where it was.
TEST_F(RigidbodyTest, AKinematicChildFollowsItsMovingParent) {
    Rigidbody* carrier = DynamicBox("Carrier", {0, 5, 0}, {1, 1, 1}, 10);
    // Without gravity the carrier keeps its height, and the child's motion comes from its parent
    // alone.
    Physics::SetGravity({0, 0, 0});
    GameObject* child = GameObject::Create("Bone", carrier->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* bone = child->AddComponent<Rigidbody>();
    bone->SetIsKinematic(true);
    carrier->SetVelocity({0, 0, 10});
    engine.RunSeconds(1.0f);
    EXPECT_NEAR(carrier->transform()->position().z, 10.0f, 0.3f);
    // Much tighter than the carrier's own tolerance: the bone has to keep to the parent wherever
    // drag leaves it.
    EXPECT_NEAR(child->transform()->position().z, carrier->transform()->position().z, 1e-3f);
    EXPECT_NEAR(child->transform()->localPosition().y, 1.0f, 1e-3f);
    // Moved by its own call, a kinematic body still goes where it is sent.
    bone->MovePosition({3, 5, 0});
    engine.RunSeconds(0.1f);
    // The carrier stays at x 0, so only the bone's own target can bring it to 3; following the
    // parent must not overwrite that move.
    EXPECT_NEAR(child->transform()->position().x, 3.0f, 1e-3f);
}
