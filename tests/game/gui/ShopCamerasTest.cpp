// The shop cameras fly at their speed and turn rate to the view the shop wants and stop exactly on it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "game/GameModule.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/GunSliderControl.h"
#include "game/economy/shop/AbstractShopItem.h"
#include "game/gui/CameraManager.h"
#include "game/gui/GunShopCamera.h"
#include "support/TestWorld.h"
#include "tests/game/gui/CameraSupport.h"

using namespace App::Camera;
using App::Player::Clothes::ClothesKind;
using Engine::Vec3;

namespace {

constexpr float Frame = 0.02f;

std::unique_ptr<Engine::World> Shop(const std::string& objects) {
    auto world = TestSupport::MakeWorld();
    App::RegisterGameTypes();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [)" + CameraTests::CameraObjects() + objects + "]}");
    return world;
}

TEST(GunShopCamera, FliesFromTheShopEntranceToTheFocusedGunAndFollowsTheFocus) {
    auto world = Shop(R"(
      {"name": "Entrance", "position": [0, 2, -10]},
      {"name": "Guns", "position": [0, 1, 10], "components": [
         {"type": "GunSliderControl", "focusedItem": "Stand 0/Pistol", "cameraOffset": [0, 0.5, -2]}],
       "children": [{"name": "Stand 0", "children": [{"name": "Pistol", "position": [0, 0.3, 0],
                                                  "components": [{"type": "GunShopItem", "isArmor": true}]}]},
                    {"name": "Stand 1", "position": [3, 0, 0], "children": [{"name": "Rifle",
                        "components": [{"type": "GunShopItem", "isArmor": true}]}]}]})");
    Engine::Transform& camera = world->Find("Main Camera")->GetTransform();
    auto* shopCamera = world->Find("Main Camera")->GetComponent<GunShopCamera>();
    auto* carousel = world->Find("Guns")->GetComponent<App::Shop::GunSliderControl>();
    shopCamera->initPosition.Reset(&world->Find("Entrance")->GetTransform());
    // The shop zone hands its carousel over as the player walks in.
    shopCamera->SetSliderControl(carousel);
    world->Find("Main Camera")->GetComponent<CameraManager>()->SetGunShopCamera();

    // It starts at the entrance, looking along the entrance's rotation.
    const Vec3 entrance(0, 2, -10);
    EXPECT_LT(CameraTests::Gap(camera.Position(), entrance), 1e-4f);
    // Beside the stand (not the gun on it), looking back along the offset.
    const Vec3 view = Vec3(0, 1, 10) + Vec3(0, 0.5f, -2);
    const Engine::Quat look = Engine::Math::LookRotation(Vec3(0, -0.5f, 2));
    world->RunFrames(50, Frame);  // one second: 5 m of the 18
    EXPECT_LT(CameraTests::Gap(camera.Position(), entrance + Engine::Math::Normalized(view - entrance) * 5.0f), 1e-3f);
    // The 14 degree turn takes 0.7 s at 20 degrees a second.
    EXPECT_LT(Engine::Math::Angle(camera.Rotation(), look), 0.01f);
    world->RunFrames(150, Frame);
    EXPECT_LT(CameraTests::Gap(camera.Position(), view), 1e-5f);

    // The player browses on to the next gun: the camera moves along the row, 3 m in 0.6 s.
    carousel->focusedItem.Reset(world->Find("Guns/Stand 1/Rifle")->GetComponent<App::Shop::AbstractShopItem>());
    world->RunFrames(20, Frame);
    EXPECT_LT(CameraTests::Gap(camera.Position(), view + Vec3(2, 0, 0)), 1e-3f);
    world->RunFrames(20, Frame);
    EXPECT_LT(CameraTests::Gap(camera.Position(), view + Vec3(3, 0, 0)), 1e-5f);
}

TEST(ClothesShopCamera, JumpsToTheWholeBodyAndFliesToTheHeadWhileAHeadKindIsEdited) {
    auto world = Shop(R"(
      {"name": "Dress Stand", "position": [5, 0, 5], "components": [
         {"type": "DressStand", "wholeBodyCameraPosition": "Body View", "headCameraPosition": "Head View"}],
       "children": [{"name": "Body View", "position": [0, 1, -3]}, {"name": "Head View", "position": [0, 1.7, -1]}]},
      {"name": "Clothes Shop", "components": [{"type": "ClothesPanel", "editedClothesKind": 1}]})");
    Engine::Transform& camera = world->Find("Main Camera")->GetTransform();
    auto* panel = world->Find("Clothes Shop")->GetComponent<App::Player::Clothes::ClothesPanel>();
    const Vec3 body(5, 1, 2), head(5, 1.7f, 4);
    world->Find("Main Camera")->GetComponent<CameraManager>()->SetClothesShopCamera();
    EXPECT_LT(CameraTests::Gap(camera.Position(), body), 1e-4f);

    struct Case {
        ClothesKind kind;
        Vec3 view;
    };
    Vec3 from = body;
    for (const Case& k : {Case{ClothesKind::Hat, head}, Case{ClothesKind::Pants, body}, Case{ClothesKind::Face, head},
                          Case{ClothesKind::Mask, head}, Case{ClothesKind::Unsorted, body}}) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        panel->SetEditedClothesKind(k.kind);
        world->RunFrames(2, Frame);  // 0.2 m at 5 m/s
        if (k.view != from) {
            EXPECT_LT(CameraTests::Gap(camera.Position(), from + Engine::Math::Normalized(k.view - from) * 0.2f), 1e-4f);
        }
        world->RunFrames(30, Frame);
        EXPECT_LT(CameraTests::Gap(camera.Position(), k.view), 1e-5f);
        from = k.view;
    }
}

}  // namespace
