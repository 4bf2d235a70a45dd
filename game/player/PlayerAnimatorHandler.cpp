/*
 * Keeps the character's animator behind named parameters, states and groups of states, so that
 * other code needs neither strings nor hashes. The constructor hashes the parameter names and
 * makes every state without an animator; Awake then finds the animator among the children and
 * builds the states again with it. The small accessors at the end share that one reference and put
 * up with its absence: reads give zero or false and writes are dropped.
 */
#include "game/player/PlayerAnimatorHandler.h"

#include "game/core/ComponentLookupExtensions.h"

namespace App::Player {

namespace {
// Names are hashed once, at construction, so later calls pass an int instead of hashing a string
// each time.
int H(const char* name) { return Engine::Animator::StringToHash(name); }
}  // namespace

// The states get a null animator here because the component lookup waits for Awake. Members are
// initialised in the order of their declaration, not of this list, so hInvestigateBlend must be
// declared before investigateBlend, which reads it.
PlayerAnimatorHandler::PlayerAnimatorHandler()
    : hIdleBlend(H("IdleBlend")),
      hFight(H("Fight")),
      hPunch(H("Punch")),
      hKick(H("Kick")),
      hGun(H("Gun")),
      hLoopGunFire(H("LoopGunFire")),
      hUseCar(H("UseCar")),
      hUseBike(H("UseBike")),
      hUseBicycle(H("UseBicycle")),
      hUseGyroboard(H("UseGyroboard")),
      hMirrorGetInVehicle(H("MirrorGetInVehicle")),
      hUseHelicopter(H("UseHelicopter")),
      hThrowOutDriver(H("ThrowOutDriver")),
      hClimb(H("Climb")),
      hClimbMove(H("ClimbMove")),
      hPullToRope(H("PullToRope")),
      hPullRope(H("PullRope")),
      hRoll(H("Roll")),
      hFly(H("Fly")),
      hFlyX(H("FlyX")),
      hFlyZ(H("FlyZ")),
      hRescue(H("Rescue")),
      hInvestigate(H("Investigate")),
      hSitOnBicycleBlend(H("SitOnBicycleBlend")),
      hInvestigateBlend(H("InvestigateBlend")),
      hStandUp(H("StandUp")),
      hShot(H("Shot")),
      hReload(H("Reload")),
      hThrowGrenade(H("ThrowGrenade")),
      investigateBlend(hInvestigateBlend, 2.0f, nullptr),
      nullState("Base Layer.NullState", nullptr, 0),
      groundedState("Base Layer.Grounded", nullptr, 0),
      standUpFromBackState("Base Layer.StandUpFromBack", nullptr, 0),
      standUpFromBellyState("Base Layer.StandUpFromBelly", nullptr, 0),
      fightIdleState("Base Layer.FightIdle", nullptr, 0),
      punchState("Base Layer.Punch", nullptr, 0),
      openCarDoorState("Base Layer.OpenCarDoor", nullptr, 0),
      getInCarState("Base Layer.GetInCar", nullptr, 0),
      closeCarDoorFromInsideState("Base Layer.CloseCarDoorFromInside", nullptr, 0),
      sittingInCarState("Base Layer.SittingInCar", nullptr, 0),
      getOutOffCarState("Base Layer.GetOutOffCar", nullptr, 0),
      closeCarDoorState("Base Layer.CloseCarDoor", nullptr, 0),
      throwOutDriverState("Base Layer.ThrowOutDriver", nullptr, 0),
      getOnBikeState("Base Layer.GetOnBike", nullptr, 0),
      sittingOnBikeState("Base Layer.SittingOnBike", nullptr, 0),
      getOffBikeState("Base Layer.GetOffBike", nullptr, 0),
      throwOutBikeDriverState("Base Layer.ThrowOutDriver", nullptr, 0),
      sittingInHelicopterState("Base Layer.SittingInHelicopter", nullptr, 0),
      getOnGyroboardState("Base Layer.GetOnGyroboard", nullptr, 0),
      standingOnGyroboardState("Base Layer.StandingOnGyroboard", nullptr, 0),
      getOffGyroboardState("Base Layer.GetOffGyroboard", nullptr, 0),
      throwOutGyroboardDriverState("Base Layer.ThrowOutDriver", nullptr, 0),
      getOnBicycleState("Base Layer.GetOnBicycle", nullptr, 0),
      sittingOnBicycleState("Base Layer.SittingOnBicycle", nullptr, 0),
      getOffBicycleState("Base Layer.GetOffBicycle", nullptr, 0),
      throwOutBicycleDriverState("Base Layer.ThrowOutDriver", nullptr, 0),
      climbIdleState("Base Layer.ClimbIdle", nullptr, 0),
      climbMoveState("Base Layer.ClimbMove", nullptr, 0),
      pullToRopeState("Base Layer.PullToRope", nullptr, 0),
      pullRopeState("Base Layer.PullRope", nullptr, 0),
      flyState("Base Layer.Fly", nullptr, 0),
      grenadeIdleState("GrenadeTorsoLayer.GrenadeIdle", nullptr, 3),
      grenadeThrowState("GrenadeTorsoLayer.GrenadeThrow", nullptr, 3) {}

// The states and the blend are given their animator at this point, so a copy of a state taken
// before Awake would still hold the null one. If no animator is found, a stays null and everything
// is rebuilt without one.
void PlayerAnimatorHandler::Awake() {
    Engine::Animator* a = GetComponentInChildrenSafe<Engine::Animator>(*this);
    animator.Reset(a);
    BuildStates(a);
    investigateBlend = AutoBlend(hInvestigateBlend, 2.0f, a);
}

// Replaces every state made by the constructor. The paths and layer numbers are written in both
// places, so a renamed or added state has to be changed in both.
void PlayerAnimatorHandler::BuildStates(Engine::Animator* a) {
    nullState = AnimatorState("Base Layer.NullState", a, 0);
    groundedState = AnimatorState("Base Layer.Grounded", a, 0);
    standUpFromBackState = AnimatorState("Base Layer.StandUpFromBack", a, 0);
    standUpFromBellyState = AnimatorState("Base Layer.StandUpFromBelly", a, 0);
    fightIdleState = AnimatorState("Base Layer.FightIdle", a, 0);
    punchState = AnimatorState("Base Layer.Punch", a, 0);
    openCarDoorState = AnimatorState("Base Layer.OpenCarDoor", a, 0);
    getInCarState = AnimatorState("Base Layer.GetInCar", a, 0);
    closeCarDoorFromInsideState = AnimatorState("Base Layer.CloseCarDoorFromInside", a, 0);
    sittingInCarState = AnimatorState("Base Layer.SittingInCar", a, 0);
    getOutOffCarState = AnimatorState("Base Layer.GetOutOffCar", a, 0);
    closeCarDoorState = AnimatorState("Base Layer.CloseCarDoor", a, 0);
    throwOutDriverState = AnimatorState("Base Layer.ThrowOutDriver", a, 0);
    getOnBikeState = AnimatorState("Base Layer.GetOnBike", a, 0);
    sittingOnBikeState = AnimatorState("Base Layer.SittingOnBike", a, 0);
    getOffBikeState = AnimatorState("Base Layer.GetOffBike", a, 0);
    // The car, bike, gyroboard and bicycle versions all name the same animator state, "Base
    // Layer.ThrowOutDriver". While it plays, this state alone does not tell which kind of vehicle
    // is involved.
    throwOutBikeDriverState = AnimatorState("Base Layer.ThrowOutDriver", a, 0);
    sittingInHelicopterState = AnimatorState("Base Layer.SittingInHelicopter", a, 0);
    getOnGyroboardState = AnimatorState("Base Layer.GetOnGyroboard", a, 0);
    standingOnGyroboardState = AnimatorState("Base Layer.StandingOnGyroboard", a, 0);
    getOffGyroboardState = AnimatorState("Base Layer.GetOffGyroboard", a, 0);
    throwOutGyroboardDriverState = AnimatorState("Base Layer.ThrowOutDriver", a, 0);
    getOnBicycleState = AnimatorState("Base Layer.GetOnBicycle", a, 0);
    sittingOnBicycleState = AnimatorState("Base Layer.SittingOnBicycle", a, 0);
    getOffBicycleState = AnimatorState("Base Layer.GetOffBicycle", a, 0);
    throwOutBicycleDriverState = AnimatorState("Base Layer.ThrowOutDriver", a, 0);
    climbIdleState = AnimatorState("Base Layer.ClimbIdle", a, 0);
    climbMoveState = AnimatorState("Base Layer.ClimbMove", a, 0);
    pullToRopeState = AnimatorState("Base Layer.PullToRope", a, 0);
    pullRopeState = AnimatorState("Base Layer.PullRope", a, 0);
    flyState = AnimatorState("Base Layer.Fly", a, 0);
    // The number goes with the layer in the path: 3 for GrenadeTorsoLayer, 0 for Base Layer. If
    // the layers are reordered in the animator, the numbers must follow.
    grenadeIdleState = AnimatorState("GrenadeTorsoLayer.GrenadeIdle", a, 3);
    grenadeThrowState = AnimatorState("GrenadeTorsoLayer.GrenadeThrow", a, 3);
    // The machines are made last, because the states handed to them must already have the
    // animator; moved above the assignments, they would be given the constructor's states.
    fightMachine = AnimatorMachine({fightIdleState, punchState});
    carMachine = AnimatorMachine({openCarDoorState, getInCarState, closeCarDoorFromInsideState, sittingInCarState,
                                  getOutOffCarState, closeCarDoorState, throwOutDriverState});
    // The throw-out state is a member of the car, bike and bicycle machines alike, so a check
    // across a whole machine can match for more than one of them.
    bikeMachine = AnimatorMachine({getOnBikeState, sittingOnBikeState, getOffBikeState, throwOutBikeDriverState});
    bicycleMachine =
        AnimatorMachine({getOnBicycleState, sittingOnBicycleState, getOffBicycleState, throwOutBicycleDriverState});
    // The gyroboard, helicopter, rope, flying, grenade and stand-up states are put in no machine
    // here and have to be asked one by one.
    climbMachine = AnimatorMachine({climbIdleState, climbMoveState});
}

// Brings the character back to the grounded state. The animator is enabled first, so that the
// request goes to one that is switched on; without an animator nothing happens.
void PlayerAnimatorHandler::ResetStates() {
    Engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetEnabled(true);
    groundedState.RunPrompt();
}

// A result of 0 can mean a parameter at zero or no animator at all; callers cannot tell the two
// apart.
float PlayerAnimatorHandler::GetF(int h) const {
    Engine::Animator* a = animator.Get();
    return a ? a->GetFloat(h) : 0.0f;
}
// A value set without an animator is lost, not kept for later, so reading it back gives 0.
void PlayerAnimatorHandler::SetF(int h, float v) {
    if (Engine::Animator* a = animator.Get()) a->SetFloat(h, v);
}
// False also stands for a missing animator; the null test comes first, so GetBool is not called on
// null.
bool PlayerAnimatorHandler::GetB(int h) const {
    Engine::Animator* a = animator.Get();
    return a && a->GetBool(h);
}
void PlayerAnimatorHandler::SetB(int h, bool v) {
    if (Engine::Animator* a = animator.Get()) a->SetBool(h, v);
}
// Like the setters, this drops the request when there is no animator, and nothing tells the
// caller.
void PlayerAnimatorHandler::Trigger(int h) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(h);
}
// Takes a layer index, not a parameter hash, though both are plain ints and the compiler will not
// catch a mix-up.
float PlayerAnimatorHandler::GetLayer(int layer) const {
    Engine::Animator* a = animator.Get();
    return a ? a->GetLayerWeight(layer) : 0.0f;
}
// The weight is passed on unclamped, so keeping it between 0 and 1 is up to the caller.
void PlayerAnimatorHandler::SetLayer(int layer, float w) {
    if (Engine::Animator* a = animator.Get()) a->SetLayerWeight(layer, w);
}

}  // namespace App::Player
