/*
 * Builds small physics scenes and checks which collision and trigger messages the objects in them
 * receive. Each test attaches a ContactRecorder before time starts to run, advances the engine,
 * then counts the recorded entries by name or looks at the first one. The scenes cover what each
 * side of a contact is told, what triggers and static pairs raise, and how ignore rules or
 * colliders added and removed at run time change the outcome. Events appear only as the engine
 * steps, so every change to a scene is followed by a run or step before it is checked.
 */
#include "PhysicsTestUtil.h"

using namespace engine;
using namespace physics_test;

namespace {

using CollisionEventsTest = PhysicsFixture;

// A ball body whose sphere sits on a child object.
Rigidbody* BallWithChildCollider(const Vector3& pos) {
    GameObject* root = GameObject::Create("Ball");
    root->transform()->SetPosition(pos);
    GameObject* shape = GameObject::Create("Shape", root->transform());
    shape->AddComponent<SphereCollider>()->SetRadius(0.5f);
    // The body sits on the root, which has no collider of its own, so a test can tell the body's
    // object from the collider's object.
    return root->AddComponent<Rigidbody>();
}

}  // namespace

TEST_F(CollisionEventsTest, EachSideSeesTheOtherBodysObjectAndTheRelativeVelocityOfTheOther) {
    // A box of height 1 centred at y = -0.5 has its top at y = 0, where the contact point is
    // expected below. The ball starts at height 3 with radius 0.5, so it falls 2.5 before it
    // lands.
    GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    Rigidbody* ball = BallWithChildCollider({0, 3, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
    GameObject* shapeObject = ball->transform()->GetChild(0)->gameObject();
    auto* shapeLog = shapeObject->AddComponent<ContactRecorder>();
    engine.RunSeconds(2.0f);

    const auto* onBall = ballLog->First("CollisionEnter");
    ASSERT_NE(onBall, nullptr);
    EXPECT_EQ(onBall->collision.gameObject, ground);
    // The ground has a collider but no Rigidbody, so the ball's side sees a null body and has to
    // identify the ground by its object or collider.
    EXPECT_EQ(onBall->collision.rigidbody, nullptr);
    EXPECT_EQ(onBall->collision.collider, ground->GetComponent<Collider>());
    // Other minus own: the ground is still, the ball fell, so the relative velocity points up.
    EXPECT_GT(onBall->collision.relativeVelocity.y, 3.0f);
    ASSERT_GT(onBall->collision.contactCount(), 0);
    EXPECT_GT(onBall->collision.GetContact(0).normal.y, 0.9f) << "normal points towards the receiver";
    EXPECT_NEAR(onBall->collision.GetContact(0).point.y, 0.0f, 0.1f);
    EXPECT_GT(onBall->collision.impulse.y, 0.0f);

    // The same contact seen from the ground: relative velocity and normal change sign, and the
    // body and the collider now belong to two different objects, the root and its child.
    const auto* onGround = groundLog->First("CollisionEnter");
    ASSERT_NE(onGround, nullptr);
    EXPECT_EQ(onGround->collision.gameObject, ball->gameObject()) << "the body's object, not the collider's";
    EXPECT_EQ(onGround->collision.rigidbody, ball);
    EXPECT_EQ(onGround->collision.collider, shapeObject->GetComponent<Collider>());
    EXPECT_LT(onGround->collision.relativeVelocity.y, -3.0f);
    EXPECT_LT(onGround->collision.GetContact(0).normal.y, -0.9f);

    EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(shapeLog->Count("CollisionEnter"), 1) << "the collider's own object hears it too";
    EXPECT_GT(ballLog->Count("CollisionStay"), 10);

    // Throws the resting ball upwards. The run is short, so that the ball is still in the air at
    // the end and the exit is not followed by a new contact.
    ball->SetVelocity({0, 8, 0});
    engine.RunSeconds(0.3f);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
}

TEST_F(CollisionEventsTest, TriggerEnterAndExitOnceEach) {
    // The gate is 1 deep around z = 5, so it spans 4.5 to 5.5. At speed 5 the rider's centre
    // crosses it between 0.9 s and 1.1 s and reaches about 12.5 after 2.5 s, well past the 10
    // checked below.
    GameObject* gate = StaticBox("Gate", {0, 0, 5}, {3, 3, 1});
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    Rigidbody* rider = DynamicBox("Rider", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    rider->useGravity = false;
    rider->SetVelocity({0, 0, 5});
    auto* riderLog = rider->gameObject()->AddComponent<ContactRecorder>();
    engine.RunSeconds(2.5f);
    EXPECT_GT(rider->transform()->position().z, 10.0f) << "a trigger does not stop anything";
    EXPECT_EQ(gateLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(gateLog->Count("TriggerExit"), 1);
    EXPECT_GT(gateLog->Count("TriggerStay"), 0);
    EXPECT_EQ(riderLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(riderLog->Count("TriggerExit"), 1);
    EXPECT_EQ(gateLog->First("TriggerEnter")->other, rider->GetComponent<Collider>());
    // A trigger overlap must be reported as a trigger only, never as a collision as well.
    EXPECT_EQ(gateLog->Count("CollisionEnter"), 0);
}

TEST_F(CollisionEventsTest, TwoStaticCollidersRaiseNothing) {
    GameObject* zone = StaticBox("Zone", {0, 0, 0}, {3, 3, 3});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactRecorder>();
    // The rock lies wholly inside the zone, so the two do overlap. Neither has a Rigidbody, and
    // that alone keeps the pair silent.
    StaticBox("Rock", {0, 0, 0}, {1, 1, 1});
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(CollisionEventsTest, IgnoredPairsAndLayersLetTheBallFallThrough) {
    enum class Rule { None, Pair, Layers };
    for (Rule rule : {Rule::None, Rule::Pair, Rule::Layers}) {
        // Each rule runs in an engine of its own, stepped through `e` and not through the
        // fixture's `engine`, so the ignore rule of one pass does not decide the next.
        Engine e{EngineOptions{0.02f}};
        GameObject* ground = StaticBox("Road", {0, -0.5f, 0}, {20, 1, 20});
        ground->SetLayer(10);
        Rigidbody* ball = Ball("Ball", {0, 2, 0}, 0.5f);
        ball->gameObject()->SetLayer(11);
        auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
        if (rule == Rule::Pair) Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
        if (rule == Rule::Layers) Physics::IgnoreLayerCollision(11, 10);
        // The layers, and the colliders in the next check, are passed in the opposite order to the
        // calls above, which shows that ignoring works both ways round.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(10, 11), rule == Rule::Layers);
        EXPECT_EQ(Physics::GetIgnoreCollision(ground->GetComponent<Collider>(), ball->GetComponent<Collider>()),
                  rule == Rule::Pair);
        e.RunSeconds(1.5f);
        // A ball resting on the road has its centre near y = 0.5, so a height below -1 is possible
        // only after passing through.
        const bool fellThrough = ball->transform()->position().y < -1.0f;
        EXPECT_EQ(fellThrough, rule != Rule::None) << static_cast<int>(rule);
        EXPECT_EQ(log->Count("CollisionEnter"), rule == Rule::None ? 1 : 0);
    }
}

TEST_F(CollisionEventsTest, IgnoringWhileTouchingEndsTheContactAndLetsGo) {
    GameObject* ground = StaticBox("Road", {0, -0.5f, 0}, {20, 1, 20});
    // Centre height 0.5 with radius 0.5 puts the ball on the surface from the start, so the
    // contact exists before the pair is ignored.
    Rigidbody* ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
    auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
    engine.RunSeconds(0.5f);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
    engine.RunSeconds(1.0f);
    // Ignoring a touching pair has to end the contact with an exit message as well as stop the
    // support; otherwise a listener would believe that the ball still rests on the road.
    EXPECT_EQ(log->Count("CollisionExit"), 1);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(CollisionEventsTest, CollidersAddedAndRemovedAtRunTime) {
    Rigidbody* ball = Ball("Ball", {0, 1, 0}, 0.5f);
    ball->useGravity = false;
    auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
    engine.RunSeconds(0.1f);
    // The wall's near face is at z = 0.7 - 0.25 = 0.45, so it overlaps the ball of radius 0.5 by
    // 0.05. Gravity is off and the ball is still, so the contact comes from adding the wall and
    // not from movement.
    GameObject* wall = StaticBox("Wall", {0, 1, 0.7f}, {2, 2, 0.5f});
    engine.RunSeconds(0.1f);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    Object::Destroy(wall);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_NE(world().Dump().find("body Ball"), std::string::npos);
    EXPECT_EQ(world().Dump().find("static Wall"), std::string::npos);
    // Destroying the body turns its collider into a static one.
    Object::Destroy(ball);
    engine.Step();
    EXPECT_NE(world().Dump().find("static Ball"), std::string::npos);
}
