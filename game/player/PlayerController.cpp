/*
 * Gathers the character's sibling components, then drives them from input in the frame and in the
 * physics step. Update reads the buttons, starts and stops actions and feeds the controllers,
 * while FixedUpdate turns the stick into movement. The two share the jump latch, which Update sets
 * and FixedUpdate spends. Since starting or stopping an action can change the mode, Update reads
 * the mode again before decisions that depend on it. Drivers, navigator and ragdoll call back
 * through events subscribed in Awake and released in OnDestroy.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/CharacterControl.h"
#include "game/player/CharacterModesHandler.h"
#include "game/player/ClimbController.h"
#include "game/player/FightController.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerNavigator.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/weapons/GrenadeThrowController.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"

namespace App::Player {

namespace {
// Shortest horizontal length still taken as a direction. A camera looking straight down has almost
// none left once its height is removed, and normalizing that would divide by nearly zero.
constexpr float FlatEpsilon = 1e-5f;

// Decides the driving input context. It counts the gyroboard, which the next function leaves out.
bool InVehicle(CharacterMode mode) {
    return mode == CharacterMode::Car || mode == CharacterMode::Bike || mode == CharacterMode::Bicycle ||
           mode == CharacterMode::Gyroboard || mode == CharacterMode::Helicopter;
}

// Decides when FixedUpdate leaves locomotion alone. The gyroboard is absent on purpose of this
// test: in that mode FixedUpdate goes on to the locomotion code, while climbing, which is no
// vehicle, returns early.
bool InVehicleOrOnWall(CharacterMode mode) {
    return mode == CharacterMode::Car || mode == CharacterMode::Bike || mode == CharacterMode::Bicycle ||
           mode == CharacterMode::Helicopter || mode == CharacterMode::Climb;
}
}  // namespace

void PlayerController::Awake() {
    characterController.Reset(GetComponentSafe<CharacterControl>(*this));
    characterModesHandler.Reset(GetComponentSafe<CharacterModesHandler>(*this));
    health.Reset(GetComponentSafe<Health>(*this));
    playerNavigator.Reset(GetComponentSafe<PlayerNavigator>(*this));
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(*this));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(*this));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(*this));
    gyroboardDriver.Reset(GetComponentSafe<Vehicles::GyroboardDriver>(*this));
    helicopterDriver.Reset(GetComponentSafe<Vehicles::HelicopterDriver>(*this));
    fightController.Reset(GetComponentSafe<FightController>(*this));
    shotController.Reset(GetComponentSafe<Weapons::ShotController>(*this));
    grenadeThrowController.Reset(GetComponentSafe<Weapons::GrenadeThrowController>(*this));
    // The powers are optional: a character without one simply lacks the component.
    climbController.Reset(GetComponent<ClimbController>());
    ropeController.Reset(GetComponent<RopeController>());
    flyController.Reset(GetComponent<FlyController>());
    weaponInvetory.Reset(GetComponentSafe<Weapons::WeaponInventory>(*this));
    ragdollHelper.Reset(GetComponentSafe<RagdollHelper>(*this));
    animatorHandler.Reset(GetComponent<PlayerAnimatorHandler>());

    // Collected as base-class pointers so that one loop can subscribe to all five kinds of driver.
    Vehicles::AbstractVehicleDriver* drivers[5] = {bikeDriver.Get(), carDriver.Get(), bicycleDriver.Get(),
                                                   gyroboardDriver.Get(), helicopterDriver.Get()};
    for (int i = 0; i < 5; ++i) {
        // A missing driver leaves its slot with an empty Ref, which OnDestroy then skips.
        if (!drivers[i]) continue;
        // The token only has meaning for the event that issued it, so the driver is kept beside it
        // for the matching Unsubscribe.
        driverSubscriptions[i].driver.Reset(drivers[i]);
        driverSubscriptions[i].token = drivers[i]->BeforeRun.Subscribe(this, [this] { BeforeVehicleControllerStart(); });
    }
    if (PlayerNavigator* nav = playerNavigator.Get())
        navigatorToken = nav->OnReachTargetHandle.Subscribe(this, [this] { OnReachTargetHandle(); });
    if (RagdollHelper* ragdoll = ragdollHelper.Get())
        ragdollToken = ragdoll->OnRaggdolled.Subscribe(this, [this](bool value) { OnRaggdolled(value); });

    // Looked up once. If no camera carries the tag at this moment, the Ref stays empty and
    // WorldMove falls back to the world axes.
    if (Engine::GameObject* cam = ServiceLocator::GetTaggedObject(Tags::MainCamera)) cameraTransform.Reset(&cam->GetTransform());
}

// The subscribed callbacks hold a raw pointer to this object, so they have to be removed before it
// goes away. A driver that outlived it would otherwise call into freed memory.
void PlayerController::OnDestroy() {
    for (auto& s : driverSubscriptions)
        if (auto* driver = s.driver.Get()) driver->BeforeRun.Unsubscribe(s.token);
    if (PlayerNavigator* nav = playerNavigator.Get()) nav->OnReachTargetHandle.Unsubscribe(navigatorToken);
    if (RagdollHelper* ragdoll = ragdollHelper.Get()) ragdoll->OnRaggdolled.Unsubscribe(ragdollToken);
    // Input belongs to the world and can outlast this component, so a context left on would keep
    // changing the bindings after the character is gone.
    GetInput().SetContext(FlyingControls, false);
    GetInput().SetContext(DrivingControls, false);
    GetInput().SetContext(CockpitControls, false);
}

Engine::Input& PlayerController::GetInput() const { return GetWorld().Slot<Engine::Input>(); }

// Refreshes runningMode and returns it. Without a modes handler the answer comes from the control
// flag alone: Default when controlled, Uncontrolled when not.
CharacterMode PlayerController::ReadMode() {
    CharacterModesHandler* modes = characterModesHandler.Get();
    runningMode = modes ? modes->GetRunningMode() : (controlled ? CharacterMode::Default : CharacterMode::Uncontrolled);
    return runningMode;
}

bool PlayerController::RagdollBusy() const {
    const RagdollHelper* ragdoll = ragdollHelper.Get();
    return ragdoll && ragdoll->Ragdolled();
}

// A missing Health counts as alive and a missing ragdoll as not busy, so a character without them
// depends on the flag alone.
bool PlayerController::Controlled() {
    Health* h = health.Get();
    return controlled && !(h && h->Dead()) && !RagdollBusy();
}

Engine::Vec3 PlayerController::WorldMove(float horizontal, float vertical) {
    Engine::Vec3 forward(0.0f, 0.0f, 1.0f);
    Engine::Vec3 right(1.0f, 0.0f, 0.0f);
    if (Engine::Transform* cam = cameraTransform.Get()) {
        forward = cam->Forward();
        right = cam->Right();
    }
    // Removes the camera's pitch, and the normalizing below restores the length. A camera tilted
    // 60 degrees down has forward (0, -0.87, 0.5), which flattens to (0, 0, 0.5) and becomes (0,
    // 0, 1), so full stick still gives 1 and not 0.5. With no usable direction the forward is zero
    // and only the sideways stick counts.
    forward.y = 0.0f;
    cameraForward = Engine::Math::Magnitude(forward) > FlatEpsilon ? Engine::Math::Normalized(forward) : Engine::Vec3(0.0f);
    return vertical * cameraForward + horizontal * right;
}

// The three Stop helpers check for a missing controller, so callers can use them for any
// character.
void PlayerController::StopFight() {
    if (FightController* fight = fightController.Get()) fight->Stop();
}

void PlayerController::StopShot() {
    if (Weapons::ShotController* shot = shotController.Get()) shot->Stop();
}

void PlayerController::StopClimb() {
    if (ClimbController* climb = climbController.Get()) climb->Stop();
}

// Control is sampled once and holds for the whole frame, while the mode is read again as actions
// start and stop. The order of the steps therefore decides which action wins when several buttons
// are pressed together.
void PlayerController::Update() {
    Engine::Input& input = GetInput();
    CharacterControl* locomotion = characterController.Get();

    // 1-3: control, the jump latch, and a latched jump lets go of the wall.
    const bool isControlled = Controlled();
    ReadMode();
    // A button press is reported for one frame, and several frames can pass between physics steps.
    // The latch keeps the press until FixedUpdate uses it; without it, a jump pressed in a frame
    // with no step would be lost.
    if (isControlled && !jump) jump = input.GetButtonDown("JumpButton");
    if (climbController && jump) StopClimb();

    // 4-5: vehicles first, then the buttons that the fight and the guns read.
    bool attack = false;
    if (isControlled) {
        if (input.GetButtonDown("VehicleButton")) {
            // Inside a vehicle the button stops that driver; in the other modes it tries to start
            // one.
            switch (runningMode) {
                case CharacterMode::Car: if (carDriver) carDriver->Stop(); break;
                case CharacterMode::Bike: if (bikeDriver) bikeDriver->Stop(); break;
                case CharacterMode::Bicycle: if (bicycleDriver) bicycleDriver->Stop(); break;
                case CharacterMode::Gyroboard: if (gyroboardDriver) gyroboardDriver->Stop(); break;
                case CharacterMode::Helicopter: if (helicopterDriver) helicopterDriver->Stop(); break;
                default:
                    // When no driver starts, the navigator is sent to a vehicle, and its arrival
                    // brings OnReachTargetHandle, which tries again.
                    if (!TryRunVehicle(false))
                        if (PlayerNavigator* nav = playerNavigator.Get()) nav->NavigateToVehicle();
                    break;
            }
        }
        attack = input.GetButton("AttackButton");
    }
    const bool kick = kickEnabled && isControlled && input.GetButton("kick");
    // True only in the frame of the press, while attack stays true as long as the button is held.
    // The shot controller receives both.
    const bool attackDown = isControlled && input.GetButtonDown("AttackButton");

    // 6: a fight starts from bare hands only.
    if ((attack || kick) && ReadMode() == CharacterMode::Default)
        if (FightController* fight = fightController.Get()) fight->Run();

    // 7: throwing, and the sticks.
    float horizontal = 0.0f, vertical = 0.0f;
    if (isControlled) {
        Weapons::GrenadeThrowController* thrower = grenadeThrowController.Get();
        if (input.GetButtonDown("GrenadeButton") && thrower && thrower->Runnable()) {
            // Read again because the step above may just have started a fight.
            const CharacterMode mode = ReadMode();
            if (mode == CharacterMode::Default || mode == CharacterMode::Fight || mode == CharacterMode::Gun ||
                mode == CharacterMode::Fly) {
                // Gun and fists are stopped before the throw starts, so that they do not run
                // alongside it.
                StopShot();
                StopFight();
                thrower->Run();
            }
        }
        horizontal = input.GetAxis("HorizontalJoystick");
        vertical = input.GetAxis("VerticalJoystick");
    }

    // 8: the stick along the camera, in the character's own frame.
    move = GetTransform().InverseTransformDirection(WorldMove(horizontal, vertical));

    // 9: onto a wall from the ground or from flight; off it backwards onto the ground.
    {
        const CharacterMode mode = ReadMode();
        if (ClimbController* climb = climbController.Get()) {
            const bool grounded = locomotion && locomotion->m_IsGrounded;
            // move.z is the stick along the character's own facing, so the push has to go where
            // the character looks. Facing away from the camera, a stick at 0.8 gives 0.8 and
            // passes the 0.7 threshold; facing sideways, even a full stick gives about 0. The wall
            // test comes last and is skipped when the cheaper conditions fail.
            if (move.z > ClimbStickThreshold &&
                (mode == CharacterMode::Fly || (mode == CharacterMode::Default && grounded)) && climb->HittingWall()) {
                // Flight is stopped before the climb starts, so the two do not both hold the body.
                if (mode == CharacterMode::Fly)
                    if (FlyController* fly = flyController.Get()) fly->Stop();
                climb->Run();
            } else if (vertical < -ClimbStickThreshold && mode == CharacterMode::Climb && locomotion) {
                Engine::RaycastHit ground;
                // Pulling back high on the wall does nothing here; the climb ends only once the
                // ground check succeeds.
                if (locomotion->IsGroundedRaw(ground)) climb->Stop();
            }
        }
    }

    // 10-13: the rope and flight.
    const bool ropeDown = isControlled && ropeController && input.GetButtonDown("RopeButton");
    // Requires the component as well as the press, so the button of a power the character lacks
    // does not interrupt a climb or a fight below.
    const bool flyDown = isControlled && flyController && input.GetButtonDown("FlyButton");
    if (ropeDown || flyDown) {
        // The rope and flight start only from Default mode, so actions that may hold another mode
        // are ended first and the ReadMode calls below see the result.
        StopClimb();
        StopShot();
        StopFight();
    }
    if (RopeController* rope = ropeController.Get(); rope && ropeDown && ReadMode() == CharacterMode::Default) {
        Engine::RaycastHit found;
        if (rope->TryFindTargetPosition(found)) {
            // Run takes no target, so the hit has to be stored before the call.
            rope->hit = found;
            rope->Run();
        }
    }
    if (FlyController* fly = flyController.Get(); fly && ReadMode() == CharacterMode::Default && flyDown) fly->Run();

    // 14: the rope and flight steer the body themselves.
    if (locomotion) {
        const bool ropeRuns = ropeController && ropeController->Running();
        const bool flightRuns = flyController && flyController->Running();
        // Written every frame from the current state, so the block lifts by itself once neither is
        // running.
        locomotion->BlockRotation = ropeRuns || flightRuns;
    }

    // 15-19: every controller is driven every frame, with idle input when there is no control.
    if (FightController* fight = fightController.Get()) {
        if (kickEnabled) fight->kick(kick);
        fight->Control(attack);
    }
    if (ClimbController* climb = climbController.Get()) climb->Control(vertical);
    if (RopeController* rope = ropeController.Get()) {
        const RopeResult result = rope->Control(ropeDown);
        // A pull that reaches a climbable wall turns into climbing.
        const Engine::Collider* struck = result.hit.GetCollider();
        // The collider is tested before its layer is read, since a result without a hit has none.
        // RunForced takes the hit directly, without the stick and wall tests used above.
        if (ClimbController* climb = climbController.Get();
            climb && result.targetReached && struck && struck->GetGameObject().Layer() == Layers::Climbable)
            climb->RunForced(result.hit);
    }
    if (FlyController* fly = flyController.Get()) {
        const bool up = isControlled && input.GetButton("FlyUpButton");
        const bool down = isControlled && input.GetButton("FlyDownButton");
        fly->Control(flyDown, up, down, horizontal, vertical);
    }
    // From the next frame on the devices speak for the mode the character is in now.
    input.SetContext(FlyingControls, flyController && flyController->Running());
    // InVehicle includes the helicopter, so in its cockpit both the driving and the cockpit
    // context are on.
    input.SetContext(DrivingControls, InVehicle(ReadMode()));
    input.SetContext(CockpitControls, ReadMode() == CharacterMode::Helicopter);
    if (Weapons::ShotController* shot = shotController.Get()) shot->Control(attack, attackDown);

    // 20: the player's own input cancels an automatic walk to a car.
    const bool anyInput = vertical != 0.0f || horizontal != 0.0f || attack || kick || ropeDown || flyDown || jump;
    // The ragdoll is checked separately because without control the sticks and buttons read as
    // idle, and a fall would otherwise leave the walk going.
    if (anyInput || RagdollBusy())
        if (PlayerNavigator* nav = playerNavigator.Get()) nav->Interrupt(false);
}

void PlayerController::FixedUpdate() {
    const bool isControlled = Controlled();
    // In a vehicle or on a wall, that moves the character.
    if (InVehicleOrOnWall(ReadMode())) return;
    CharacterControl* locomotion = characterController.Get();
    const PlayerNavigator* nav = playerNavigator.Get();
    // While the navigator is enabled, neither branch below calls Move, so the stick and the
    // automatic walk do not compete.
    const bool navigating = nav && nav->IsEnabled();
    const RagdollHelper* ragdoll = ragdollHelper.Get();

    if (!RagdollBusy() && !(ragdoll && ragdoll->StandingUp()) && isControlled) {
        Engine::Input& input = GetInput();
        // In world space here, while Update leaves the same field in the character's frame. Each
        // writes it before reading it, so the two meanings do not mix.
        move = WorldMove(input.GetAxis("HorizontalJoystick"), input.GetAxis("VerticalJoystick"));
        crouch = input.GetKey("c");
        // Halves the stick: a full push of 1 becomes 0.5.
        if (input.GetKey("left shift")) move *= 0.5f;
        if (!navigating && locomotion) locomotion->Move(move, crouch, jump);
        // Cleared after Move has seen it, so one press gives one jump even when several steps run
        // in a frame.
        jump = false;
        return;
    }
    // Without control, locomotion is still called, with no movement and without the latched jump.
    if (!navigating && locomotion) locomotion->Move(Engine::Vec3(0.0f), false, false);
}

// Tries bike, car, bicycle, gyroboard and helicopter in that order, so with several in reach the
// earliest in the list wins. The flag is passed on to the driver: false for a button press, true
// after an automatic walk.
bool PlayerController::TryRunVehicle(bool useTargetTrigger) {
    Vehicles::AbstractVehicleDriver* drivers[5] = {bikeDriver.Get(), carDriver.Get(), bicycleDriver.Get(),
                                                   gyroboardDriver.Get(), helicopterDriver.Get()};
    for (Vehicles::AbstractVehicleDriver* driver : drivers) {
        if (!driver) continue;
        driver->Run(false, useTargetTrigger, false);
        // Success is read from the driver's running flag after the call. Returning at once keeps a
        // second driver from starting too.
        if (driver->running) return true;
    }
    return false;
}

// Called through the BeforeRun event of each driver, so that hands and body are free before the
// vehicle takes over.
void PlayerController::BeforeVehicleControllerStart() {
    StopFight();
    StopShot();
    // The thrower is reset field by field: the mesh is hidden, the action marked inactive and the
    // chosen grenade type forgotten.
    if (Weapons::GrenadeThrowController* thrower = grenadeThrowController.Get()) {
        thrower->HideActiveGrenadeMesh();
        thrower->active = false;
        thrower->thrownGrenadeType = GunType::Unknown;
    }
    StopClimb();
    if (RopeController* rope = ropeController.Get()) rope->Stop();
}

// The result is dropped: if no vehicle can be entered on arrival, no new walk is started from
// here.
void PlayerController::OnReachTargetHandle() { TryRunVehicle(true); }

void PlayerController::OnRaggdolled(bool ragdolled) {
    // Only the fall matters; nothing stopped here is resumed when the ragdoll ends.
    if (!ragdolled) return;
    if (FlyController* fly = flyController.Get(); fly && fly->Running()) fly->Stop();
    // The animator's climb flag says whether the character is on a wall.
    const PlayerAnimatorHandler* handler = animatorHandler.Get();
    if (ClimbController* climb = climbController.Get(); climb && handler && handler->Climb()) climb->Stop();
}

}  // namespace App::Player
