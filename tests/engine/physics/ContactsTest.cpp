// Trigger and collision callbacks through the real loop.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;

namespace {

std::unique_ptr<World> MakeWorld() {
    PhysicsTest::RegisterTestTypes();
    auto w = TestSupport::MakeWorld();
    w->MakeCurrent();
    return w;
}

ContactRecorder* Rec(World& w, const std::string& name) { return w.Find(name)->GetComponent<ContactRecorder>(); }

// A trigger volume at the origin and a ball flying through it along +x at 5 m/s, no gravity.
constexpr const char* FlyThrough = R"({"objects": [
    {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                    {"type": "ContactRecorder"}]},
    {"name": "Ball", "position": [-3, 0, 0], "components": [
        {"type": "Rigidbody", "useGravity": false, "velocity": [5, 0, 0]},
        {"type": "SphereCollider", "radius": 0.25}, {"type": "ContactRecorder"}]}]})";

}  // namespace

TEST(PhysicsContacts, TriggerEnterStayExitReachBothSides) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, FlyThrough);
    w->RunFrames(80, 0.02f);  // 1.6 s: 8 m, well past the zone
    auto* zone = Rec(*w, "Zone");
    EXPECT_EQ(zone->Sequence(), (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Exit:Ball"}));
    EXPECT_EQ(Rec(*w, "Ball")->Sequence(), (std::vector<std::string>{"Enter:Zone", "Stay:Zone", "Exit:Zone"}));
    // Inside for (2 + 2 * 0.25) m at 0.1 m per step: one enter and about 24 stays.
    EXPECT_NEAR(zone->Count("Stay:Ball"), 24, 1);
    EXPECT_EQ(zone->Count("Enter:Ball"), 1);
    EXPECT_EQ(zone->Count("Exit:Ball"), 1);
}

TEST(PhysicsContacts, StayKeepsComingWhileTheBodySleepsAndDisablingSendsExit) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Zone", "position": [0, 1, 0], "components": [
            {"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true}, {"type": "ContactRecorder"}]},
        {"name": "Crate", "position": [0, 0.5, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    w->RunFrames(200, 0.02f);
    Rigidbody* crate = w->Find("Crate")->GetComponent<Rigidbody>();
    ASSERT_TRUE(crate->IsSleeping());
    auto* zone = Rec(*w, "Zone");
    int stays = zone->Count("Stay:Crate");
    w->RunFrames(10, 0.02f);
    EXPECT_EQ(zone->Count("Stay:Crate"), stays + 10);  // every step, asleep or not
    w->Find("Crate")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(zone->lines.back(), "Exit:Crate");  // at once, not at the next step
    w->RunFrames(10, 0.02f);
    EXPECT_EQ(zone->Count("Stay:Crate"), stays + 10);
    EXPECT_EQ(zone->Count("Exit:Crate"), 1);
    // Enabled again inside the zone: a fresh enter.
    w->Find("Crate")->GetComponent<Collider>()->SetEnabled(true);
    w->RunFrames(1, 0.02f);
    EXPECT_EQ(zone->Count("Enter:Crate"), 2);
}

TEST(PhysicsContacts, DestroyingACollidersObjectSendsExit) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, FlyThrough);
    w->RunFrames(30, 0.02f);  // inside now
    auto* zone = Rec(*w, "Zone");
    ASSERT_EQ(zone->lines.back(), "Stay:Ball");
    w->Destroy(w->Find("Ball"));
    w->RunFrames(3, 0.02f);
    EXPECT_EQ(zone->lines.back(), "Exit:Ball");
    EXPECT_EQ(zone->Count("Exit:Ball"), 1);
}

TEST(PhysicsContacts, TriggerPairsNeedABodyAndTriggersFollowScale) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "StaticZone", "components": [{"type": "SphereCollider", "radius": 1, "isTrigger": true},
                                              {"type": "ContactRecorder"}]},
        {"name": "StaticWall", "position": [0.5, 0, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Carrier", "position": [5, 0, 0], "components": [{"type": "Rigidbody", "isKinematic": true}],
         "children": [{"name": "Flame", "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true},
                                                       {"type": "ContactRecorder"}]}]}]})");
    w->RunFrames(5, 0.02f);
    // A trigger without a body does not notice static geometry.
    EXPECT_TRUE(Rec(*w, "StaticZone")->lines.empty());
    EXPECT_TRUE(Rec(*w, "Flame")->lines.empty());
    // Growing the flame (a trigger on a kinematic body) reaches the static zone: trigger–trigger counts.
    w->Find("Carrier/Flame")->GetTransform().SetLocalScale(Vec3(10.0f));
    w->RunFrames(2, 0.02f);
    EXPECT_EQ(Rec(*w, "StaticZone")->Count("Enter:Flame"), 1);
    EXPECT_EQ(Rec(*w, "Flame")->Count("Enter:StaticZone"), 1);
    // A trigger on a body notices static geometry.
    EXPECT_GE(Rec(*w, "Flame")->Count("Enter:StaticWall"), 1);
}

TEST(PhysicsContacts, CollisionCarriesOtherSideImpulseAndRelativeVelocity) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]},
                                                                    {"type": "ContactRecorder"}]},
        {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "Rigidbody", "mass": 2},
            {"type": "SphereCollider", "radius": 0.5}]},
        {"name": "Body", "position": [4, 0.5, 0], "components": [{"type": "Rigidbody"}, {"type": "ContactRecorder"}],
         "children": [{"name": "Shell", "components": [{"type": "BoxCollider"}]}]}]})");
    w->RunFrames(100, 0.02f);
    auto* ground = Rec(*w, "Ground");
    // The shell rests on the ground from the start; the ball lands later.
    ASSERT_EQ(ground->collisions.size(), 2u);
    EXPECT_EQ(ground->collisions[0].collider->Name(), "Shell");
    const Collision& first = ground->collisions[1];
    EXPECT_EQ(first.collider->Name(), "Ball");
    EXPECT_EQ(first.rigidbody.Get(), w->Find("Ball")->GetComponent<Rigidbody>());
    EXPECT_EQ(first.transform.Get(), &w->Find("Ball")->GetTransform());
    ASSERT_FALSE(first.contacts.empty());
    EXPECT_NEAR(first.contacts[0].point.y, 0.0f, 0.1f);  // a step at 7 m/s sinks in a little
    EXPECT_LT(first.contacts[0].normal.y, -0.99f);  // out of the ball into the ground
    // Falling 2.5 m: about 7 m/s downwards when it lands; the ground sees the ball coming down at it.
    EXPECT_NEAR(first.relativeVelocity.y, -7.0f, 0.4f);
    // The ground pushed the ball up by about m * v (no bounce): the ground's impulse points down.
    EXPECT_LT(first.impulse.y, -10.0f);
    EXPECT_GT(ground->Count("CStay:Ball"), 10);
    // A child collider's contacts reach the body's object too.
    EXPECT_GE(Rec(*w, "Body")->Count("CEnter:Ground"), 1);
}

TEST(PhysicsContactsDelivery, DisabledBehavioursGetCallbacksInactiveObjectsDoNot) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Zone", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
                                        {"type": "ContactRecorder", "enabled": false}]},
        {"name": "Ball", "position": [-3, 0, 0], "components": [
            {"type": "Rigidbody", "useGravity": false, "velocity": [5, 0, 0]}, {"type": "ContactRecorder"}],
         "children": [{"name": "Skin", "components": [{"type": "SphereCollider", "radius": 0.25},
                                                      {"type": "ContactRecorder"}]}]}]})");
    w->RunFrames(40, 0.02f);
    // The disabled recorder on the zone hears the ball's collider; the body's object hears it too.
    EXPECT_EQ(Rec(*w, "Zone")->Count("Enter:Skin"), 1);
    EXPECT_EQ(Rec(*w, "Ball")->Count("Enter:Zone"), 1);
    EXPECT_EQ(w->Find("Ball/Skin")->GetComponent<ContactRecorder>()->Count("Enter:Zone"), 1);
    // An inactive object hears nothing, even though its trigger pair ends.
    Ref<ContactRecorder> zone(Rec(*w, "Zone"));
    w->Find("Zone")->SetActive(false);
    w->RunFrames(5, 0.02f);
    EXPECT_EQ(zone->Count("Exit:Skin"), 0);
    EXPECT_EQ(Rec(*w, "Ball")->Count("Exit:Zone"), 1);
}

// A character's body collider and the triggers on its children all report to the body's object; the contact
// says which of them took part.
TEST(PhysicsContactsDelivery, TriggerContactsNameTheReceiversOwnCollider) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Wall", "position": [3, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 4]}]},
        {"name": "Volume", "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]},
        {"name": "Hero", "components": [{"type": "Rigidbody", "useGravity": false},
                                        {"type": "SphereCollider", "radius": 0.3}, {"type": "ContactRecorder"}],
         "children": [{"name": "Sensor", "components": [{"type": "SphereCollider", "radius": 4, "isTrigger": true}]}]}]})");
    auto* own = w->Find("Hero")->AddComponent<PhysicsTest::OwnColliderRecorder>();
    w->RunFrames(3, 0.02f);
    // The sensor touches the wall and the volume; the body's own collider is inside the volume.
    EXPECT_EQ(own->Count("Enter:Sensor>Wall"), 1);
    EXPECT_EQ(own->Count("Enter:Sensor>Volume"), 1);
    EXPECT_EQ(own->Count("Enter:Hero>Volume"), 1);
    EXPECT_EQ(own->Count("Enter:Hero>Wall"), 0);
    EXPECT_GE(own->Count("Stay:Hero>Volume"), 1);
    // The one-collider form hears the same contacts, without telling them apart.
    auto* plain = Rec(*w, "Hero");
    EXPECT_EQ(plain->Count("Enter:Volume"), 2);
    EXPECT_EQ(plain->Count("Enter:Wall"), 1);
    w->Find("Hero/Sensor")->SetActive(false);
    w->RunFrames(1, 0.02f);
    EXPECT_EQ(own->Count("Exit:Sensor>Wall"), 1);
    EXPECT_EQ(own->Count("Exit:Hero>Volume"), 0);
}

// Contacts cost nothing while nobody listens; a listener that arrives during a contact hears it begin.
TEST(PhysicsContactsDelivery, OnlyPairsSomeoneListensToAreTracked) {
    auto w = MakeWorld();
    TestSupport::BuildScene(*w, R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Zone", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [4, 2, 4], "isTrigger": true}]},
        {"name": "Crate", "position": [0, 0.5, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]}]})");
    auto* physics = w->GetSystem<PhysicsWorld>();
    w->RunFrames(20, 0.02f);
    EXPECT_EQ(physics->ContactPairCount(), 0u) << "the crate rests on the ground inside the zone, unheard";
    auto* zone = w->Find("Zone")->AddComponent<ContactRecorder>();
    w->RunFrames(3, 0.02f);
    EXPECT_EQ(zone->Sequence(), (std::vector<std::string>{"Enter:Crate", "Stay:Crate"}));
    EXPECT_EQ(physics->ContactPairCount(), 1u) << "the zone's pair only; the crate on the ground is still unheard";
    auto* crate = w->Find("Crate")->AddComponent<ContactRecorder>();
    w->RunFrames(3, 0.02f);
    EXPECT_EQ(crate->Count("CEnter:Ground"), 1);
    EXPECT_EQ(crate->Count("Enter:Zone"), 0) << "the zone's pair was already under way when the crate began to listen";
    EXPECT_GE(crate->Count("Stay:Zone"), 1);
    EXPECT_EQ(physics->ContactPairCount(), 2u);
}
