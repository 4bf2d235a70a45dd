// One character at a time holds a door: reserving and releasing in turn, by the holder and by someone else.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/vehicles/DoorReservator.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace {

// One call on the door and what must hold after it. `reserve` picks the call: true is Reserve,
// false is ReleaseReservation. `expected` is that call's return value.
struct Step {
    char who;  // 'a', 'b', or '0' for nobody
    bool reserve;
    bool expected;
    char holderAfter;
};

// `name` becomes the end of the test's name, so gtest needs it unique and made of letters, digits
// and underscores.
struct DoorCase {
    const char* name;
    std::vector<Step> steps;
};

}  // namespace

class DoorReservation : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorReservation, HoldsTheDoorForOneCharacterAtATime) {
    auto world = PlayerTests::MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Door", "components": [{"type": "DoorReservator"}]},
                                                    {"name": "A"}, {"name": "B"}]})");
    auto* door = world->Find("Door")->GetComponent<App::Vehicles::DoorReservator>();
    Engine::Transform* a = &world->Find("A")->GetTransform();
    Engine::Transform* b = &world->Find("B")->GetTransform();
    // Everything but 'a' and 'b' becomes null, so '0' serves both as a null argument and as the
    // expected empty holder.
    auto who = [&](char c) -> Engine::Transform* { return c == 'a' ? a : c == 'b' ? b : nullptr; };
    int i = 0;
    for (const Step& s : GetParam().steps) {
        // The steps share one door, so each starts from the holder the last one left. In
        // firstComesFirst 'a' gets the door, 'b' is refused, and a second Reserve by 'a' returns
        // false too although 'a' still holds it.
        const bool result = s.reserve ? door->Reserve(who(s.who)) : door->ReleaseReservation(who(s.who));
        EXPECT_EQ(result, s.expected) << "step " << i;
        // Checked after refused calls as well: a refusal must leave the holder as it was.
        EXPECT_EQ(door->Reservator(), who(s.holderAfter)) << "step " << i;
        EXPECT_EQ(door->Reserved(), s.holderAfter != '0') << "step " << i;
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DoorReservation,
    ::testing::Values(
        DoorCase{"firstComesFirst", {{'a', true, true, 'a'}, {'b', true, false, 'a'}, {'a', true, false, 'a'}}},
        DoorCase{"onlyTheHolderReleases", {{'a', true, true, 'a'}, {'b', false, false, 'a'}, {'a', false, true, '0'},
                                           {'a', false, false, '0'}}},
        DoorCase{"freeAgainForTheNext", {{'a', true, true, 'a'}, {'a', false, true, '0'}, {'b', true, true, 'b'}}},
        DoorCase{"nobodyCannotHoldIt", {{'0', true, false, '0'}, {'a', true, true, 'a'}, {'0', false, false, 'a'}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoorReservation, ADestroyedHolderFreesTheDoor) {
    auto world = PlayerTests::MakeGameWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Door", "components": [{"type": "DoorReservator"}]},
                                                    {"name": "A"}, {"name": "B"}]})");
    auto* door = world->Find("Door")->GetComponent<App::Vehicles::DoorReservator>();
    ASSERT_TRUE(door->Reserve(&world->Find("A")->GetTransform()));
    world->Destroy(world->Find("A"));
    // A frame runs between destroying the holder and looking at the door, so the door has to be
    // free by the next frame.
    world->RunFrames(1, 0.02f);
    EXPECT_FALSE(door->Reserved());
    // Reporting itself free is not enough, the door must also accept a new holder.
    EXPECT_TRUE(door->Reserve(&world->Find("B")->GetTransform()));
}
