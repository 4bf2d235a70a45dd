/*
 * Gives callers named access to the parameters and layer weights of one humanoid animator, and
 * keeps a catalogue of animator states and machines beside them. Flag accessors pass through GetB
 * and SetB, float accessors through GetF and SetF, and layer weights through GetLayer and
 * SetLayer, with getter and setter of a pair using the same handle or index. The flags have no
 * fields of their own here, so the parameter helpers are the single way to them. The handles are
 * const and therefore fixed at construction, before Awake can run, while states and machines are
 * plain members that can still be replaced later.
 */
#pragma once
// Typed face of the humanoid animator shared by the player and every pedestrian. Gameplay flags live in animator
// parameters, so two components that set and read the same property always agree; nothing else addresses the
// humanoid's parameters by name (locomotion apart).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/AnimatorMachine.h"
#include "game/core/AnimatorState.h"
#include "game/core/AutoBlend.h"
#include "game/spawn/IResetable.h"

namespace App::Player {

// The const handles rule out assigning one handler to another. Code that takes humanoids from a
// pool can reach ResetStates through the Spawn::IResetable base without knowing this class.
class PlayerAnimatorHandler : public Engine::Behaviour, public Spawn::IResetable {
public:
    // Has to give every const handle its value in the initializer list, because none of them can
    // be assigned later, not even in Awake.
    PlayerAnimatorHandler();

    // Hands out the raw pointer held by the Ref. An empty Ref yields null, so callers test the
    // result before using it.
    Engine::Animator* Animator() const { return animator.Get(); }

    // Each pair names its handle twice, once to read and once to write. When adding a pair, check
    // that both use the same one, since a mix-up still compiles.
    float IdleBlend() const { return GetF(hIdleBlend); }
    void SetIdleBlend(float v) { SetF(hIdleBlend, v); }
    bool Fight() const { return GetB(hFight); }
    void SetFight(bool v) { SetB(hFight, v); }
    bool Punch() const { return GetB(hPunch); }
    void SetPunch(bool v) { SetB(hPunch, v); }
    bool Kick() const { return GetB(hKick); }
    void SetKick(bool v) { SetB(hKick, v); }
    // The gun type number travels in a float parameter.
    int Gun() const { return static_cast<int>(GetF(hGun)); }
    // A float holds whole numbers exactly up to 16777216, so the value survives the round trip: 3
    // is stored as 3.0 and Gun() returns 3. The getter truncates, so a parameter standing at 2.9
    // would read as 2.
    void SetGun(int v) { SetF(hGun, static_cast<float>(v)); }
    bool LoopGunFire() const { return GetB(hLoopGunFire); }
    void SetLoopGunFire(bool v) { SetB(hLoopGunFire, v); }
    // The vehicle flags are independent booleans. Setting one does not clear the others, so a
    // caller that changes vehicle has to clear the old flag itself.
    bool UseCar() const { return GetB(hUseCar); }
    void SetUseCar(bool v) { SetB(hUseCar, v); }
    bool UseBike() const { return GetB(hUseBike); }
    void SetUseBike(bool v) { SetB(hUseBike, v); }
    bool UseBicycle() const { return GetB(hUseBicycle); }
    void SetUseBicycle(bool v) { SetB(hUseBicycle, v); }
    bool UseGyroboard() const { return GetB(hUseGyroboard); }
    void SetUseGyroboard(bool v) { SetB(hUseGyroboard, v); }
    bool MirrorGetInVehicle() const { return GetB(hMirrorGetInVehicle); }
    void SetMirrorGetInVehicle(bool v) { SetB(hMirrorGetInVehicle, v); }
    bool UseHelicopter() const { return GetB(hUseHelicopter); }
    void SetUseHelicopter(bool v) { SetB(hUseHelicopter, v); }
    bool ThrowOutDriver() const { return GetB(hThrowOutDriver); }
    void SetThrowOutDriver(bool v) { SetB(hThrowOutDriver, v); }
    // PlayerController::OnRaggdolled reads this flag to decide whether the climb has to be
    // stopped, so it must stay true for as long as the character is on the wall.
    bool Climb() const { return GetB(hClimb); }
    void SetClimb(bool v) { SetB(hClimb, v); }
    // Separate from Climb: writing either of the two leaves the other as it was.
    bool ClimbMove() const { return GetB(hClimbMove); }
    void SetClimbMove(bool v) { SetB(hClimbMove, v); }
    bool PullToRope() const { return GetB(hPullToRope); }
    void SetPullToRope(bool v) { SetB(hPullToRope, v); }
    bool PullRope() const { return GetB(hPullRope); }
    void SetPullRope(bool v) { SetB(hPullRope, v); }
    bool Roll() const { return GetB(hRoll); }
    void SetRoll(bool v) { SetB(hRoll, v); }
    bool Fly() const { return GetB(hFly); }
    void SetFly(bool v) { SetB(hFly, v); }
    float FlyX() const { return GetF(hFlyX); }
    void SetFlyX(float v) { SetF(hFlyX, v); }
    float FlyZ() const { return GetF(hFlyZ); }
    void SetFlyZ(float v) { SetF(hFlyZ, v); }
    bool Rescue() const { return GetB(hRescue); }
    void SetRescue(bool v) { SetB(hRescue, v); }
    bool Investigate() const { return GetB(hInvestigate); }
    void SetInvestigate(bool v) { SetB(hInvestigate, v); }
    float SItOnBicycleBlend() const { return GetF(hSitOnBicycleBlend); }
    void SetSItOnBicycleBlend(float v) { SetF(hSitOnBicycleBlend, v); }

    // Triggers take no value and have no getter, so a caller can fire one but cannot ask here
    // whether it is still pending.
    void TriggerStandUp() { Trigger(hStandUp); }
    void TriggerShot() { Trigger(hShot); }
    void TriggerReload() { Trigger(hReload); }
    void TriggerThrowGrenade() { Trigger(hThrowGrenade); }

    // Layers are addressed by the index constants below, not by a parameter handle. Both are plain
    // ints, so the compiler does not catch one passed in place of the other.
    float TorsoGunLayerWeight() const { return GetLayer(TorsoGunLayer); }
    void SetTorsoGunLayerWeight(float w) { SetLayer(TorsoGunLayer, w); }
    float LaserHandLayerWeight() const { return GetLayer(LaserHandLayer); }
    void SetLaserHandLayerWeight(float w) { SetLayer(LaserHandLayer, w); }
    float GrenadeLayerWeight() const { return GetLayer(GrenadeLayer); }
    void SetGrenadeLayerWeight(float w) { SetLayer(GrenadeLayer, w); }

    // The reference is not const: a caller works on the handler's own object and must not keep the
    // reference beyond the handler's life.
    AutoBlend& InvestigateBlend() { return investigateBlend; }

    // The state getters return references to members, so nothing is copied, and a reference that
    // is kept shows whatever is assigned to that member later.
    const AnimatorState& NullState() const { return nullState; }
    const AnimatorState& GroundedState() const { return groundedState; }
    const AnimatorState& StandUpFromBackState() const { return standUpFromBackState; }
    const AnimatorState& StandUpFromBellyState() const { return standUpFromBellyState; }
    const AnimatorState& FightIdleState() const { return fightIdleState; }
    const AnimatorState& PunchState() const { return punchState; }
    const AnimatorState& OpenCarDoorState() const { return openCarDoorState; }
    const AnimatorState& GetInCarState() const { return getInCarState; }
    const AnimatorState& CloseCarDoorFromInsideState() const { return closeCarDoorFromInsideState; }
    const AnimatorState& SittingInCarState() const { return sittingInCarState; }
    const AnimatorState& GetOutOffCarState() const { return getOutOffCarState; }
    const AnimatorState& CloseCarDoorState() const { return closeCarDoorState; }
    const AnimatorState& ThrowOutDriverState() const { return throwOutDriverState; }
    const AnimatorState& GetOnBikeState() const { return getOnBikeState; }
    const AnimatorState& SittingOnBikeState() const { return sittingOnBikeState; }
    const AnimatorState& GetOffBikeState() const { return getOffBikeState; }
    const AnimatorState& ThrowOutBikeDriverState() const { return throwOutBikeDriverState; }
    const AnimatorState& SittingInHelicopterState() const { return sittingInHelicopterState; }
    const AnimatorState& GetOnGyroboardState() const { return getOnGyroboardState; }
    // The gyroboard, flight and grenade states have setters, so other code can replace them. The
    // assignment overwrites the member in place, and references handed out earlier see the new
    // state.
    void SetGetOnGyroboardState(const AnimatorState& s) { getOnGyroboardState = s; }
    const AnimatorState& StandingOnGyroboardState() const { return standingOnGyroboardState; }
    void SetStandingOnGyroboardState(const AnimatorState& s) { standingOnGyroboardState = s; }
    const AnimatorState& GetOffGyroboardState() const { return getOffGyroboardState; }
    void SetGetOffGyroboardState(const AnimatorState& s) { getOffGyroboardState = s; }
    const AnimatorState& ThrowOutGyroboardDriverState() const { return throwOutGyroboardDriverState; }
    void SetThrowOutGyroboardDriverState(const AnimatorState& s) { throwOutGyroboardDriverState = s; }
    const AnimatorState& GetOnBicycleState() const { return getOnBicycleState; }
    const AnimatorState& SittingOnBicycleState() const { return sittingOnBicycleState; }
    const AnimatorState& GetOffBicycleState() const { return getOffBicycleState; }
    const AnimatorState& ThrowOutBicycleDriverState() const { return throwOutBicycleDriverState; }
    const AnimatorState& ClimbIdleState() const { return climbIdleState; }
    const AnimatorState& ClimbMoveState() const { return climbMoveState; }
    const AnimatorState& PullToRopeState() const { return pullToRopeState; }
    const AnimatorState& PullRopeState() const { return pullRopeState; }
    const AnimatorState& FlyState() const { return flyState; }
    void SetFlyState(const AnimatorState& s) { flyState = s; }
    const AnimatorState& GrenadeIdleState() const { return grenadeIdleState; }
    void SetGrenadeIdleState(const AnimatorState& s) { grenadeIdleState = s; }
    const AnimatorState& GrenadeThrowState() const { return grenadeThrowState; }
    void SetGrenadeThrowState(const AnimatorState& s) { grenadeThrowState = s; }

    const AnimatorMachine& FightMachine() const { return fightMachine; }
    const AnimatorMachine& CarMachine() const { return carMachine; }
    const AnimatorMachine& BikeMachine() const { return bikeMachine; }
    const AnimatorMachine& ClimbMachine() const { return climbMachine; }
    // Unlike the other machines, this one is public and writable, so a holder of the handler can
    // replace it with no accessor in between.
    AnimatorMachine bicycleMachine{{}};

    // A pooled humanoid taken again: animator on, straight into the grounded state.
    void ResetStates() override;

    // These numbers go unchanged to GetLayer and SetLayer, so they have to agree with the order of
    // the layers in the animator. Index 0 has no name here.
    static constexpr int TorsoGunLayer = 1;
    static constexpr int LaserHandLayer = 2;
    static constexpr int GrenadeLayer = 3;

protected:
    void Awake() override;

private:
    // Takes any int, including the handle of a boolean parameter. Matching a handle to the right
    // kind of helper is left to the accessors above.
    float GetF(int h) const;
    void SetF(int h, float v);
    bool GetB(int h) const;
    void SetB(int h, bool v);
    void Trigger(int h);
    float GetLayer(int layer) const;
    void SetLayer(int layer, float w);
    void BuildStates(Engine::Animator* a);

    Engine::Ref<Engine::Animator> animator;

    // A new parameter needs a name here, a value in the constructor and its accessors. Members are
    // initialized in the order of this declaration, whatever order the initializer list uses.
    const int hIdleBlend, hFight, hPunch, hKick, hGun, hLoopGunFire, hUseCar, hUseBike, hUseBicycle, hUseGyroboard,
        hMirrorGetInVehicle, hUseHelicopter, hThrowOutDriver, hClimb, hClimbMove, hPullToRope, hPullRope, hRoll, hFly,
        hFlyX, hFlyZ, hRescue, hInvestigate, hSitOnBicycleBlend, hInvestigateBlend, hStandUp, hShot, hReload,
        hThrowGrenade;

    // Declared after the handles and so constructed after them, which lets its initializer read a
    // handle that is already set. Moving it above them would break that.
    AutoBlend investigateBlend;
    AnimatorState nullState, groundedState, standUpFromBackState, standUpFromBellyState, fightIdleState, punchState,
        openCarDoorState, getInCarState, closeCarDoorFromInsideState, sittingInCarState, getOutOffCarState,
        closeCarDoorState, throwOutDriverState, getOnBikeState, sittingOnBikeState, getOffBikeState,
        throwOutBikeDriverState, sittingInHelicopterState, getOnGyroboardState, standingOnGyroboardState,
        getOffGyroboardState, throwOutGyroboardDriverState, getOnBicycleState, sittingOnBicycleState,
        getOffBicycleState, throwOutBicycleDriverState, climbIdleState, climbMoveState, pullToRopeState,
        pullRopeState, flyState, grenadeIdleState, grenadeThrowState;
    // Each starts from an empty braced argument, so the getters have an object to return from
    // construction on. Being declared after the states, the machines are also destroyed before
    // them.
    AnimatorMachine fightMachine{{}}, carMachine{{}}, bikeMachine{{}}, climbMachine{{}};
};

}  // namespace App::Player
