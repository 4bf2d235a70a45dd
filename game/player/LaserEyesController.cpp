/*
 * Switches a stretched beam object on and off from input, energy and the character's state.
 * LateUpdate reads the buttons and calls zapniOci for each frame of firing or vypniOci to end it,
 * then uses ociZaply to blend the raised hand and make noise. The flag min is the energy lock:
 * zapniOci clears it when energy runs low and LateUpdate sets it again once enough is back. Since
 * the beam follows the aim point only inside zapniOci, that method has to run every frame while
 * firing.
 */
#include "game/player/LaserEyesController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIScanner.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/player/ClimbController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/PlayerController.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RopeController.h"
#include "game/player/laser.h"

namespace App::Player {

namespace {

// Reports on the first controller found in the world. Hits and damage are left out when the beam
// has no laser component, and energy when there is no EnergyScript.
nlohmann::json BuildReport(Engine::World& world) {
    auto* eyes = world.FindObjectOfType<LaserEyesController>();
    if (!eyes) return nlohmann::json{{"present", false}};
    nlohmann::json out{{"present", true}, {"on", eyes->ociZaply}, {"locked", !eyes->min}};
    if (auto* energy = eyes->GetComponent<EnergyScript>()) out["energy"] = energy->GetCurrentEnergy();
    out["framesOn"] = eyes->FramesOn();
    if (Engine::GameObject* beam = eyes->laser.Get())
        if (const auto* burner = beam->GetComponent<laser>()) {
            out["hits"] = burner->Hits();
            out["damage"] = burner->DamageDealt();
        }
    return out;
}

}  // namespace

void LaserEyesController::Awake() {
    // The lambda captures nothing and looks the controller up when it is called, so it does not
    // depend on this component still being alive.
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return BuildReport(world); });
}

void LaserEyesController::Start() {
    hp.Reset(GetComponent<Health>());
    ragdollHelper.Reset(GetComponentSafe<RagdollHelper>(*this));
    energy.Reset(GetComponentSafe<EnergyScript>(*this));
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    climbController.Reset(GetComponentSafe<ClimbController>(*this));
    playerController.Reset(GetComponentSafe<PlayerController>(*this));
    ropeController.Reset(GetComponent<RopeController>());
    // A target set by the designer is kept. This early lookup stays quiet, as AimPoint repeats it
    // later.
    if (!virtualTarget)
        if (Engine::GameObject* target = ServiceLocator::GetTaggedObject(Tags::VirtualTarget, false))
            virtualTarget.Reset(&target->GetTransform());
    // Starts with the beam off, whatever state its object was loaded in.
    vypniOci();
}

Engine::Transform* LaserEyesController::AimPoint() {
    if (!virtualTarget) {
        // The aim point may come after the character; look again, but say it is missing only once.
        Engine::GameObject* target = ServiceLocator::GetTaggedObject(Tags::VirtualTarget, !targetReported);
        targetReported = true;
        if (target) virtualTarget.Reset(&target->GetTransform());
    }
    return virtualTarget.Get();
}

// Direction 1 raises the hand and -1 lowers it. At 7 a second the full way takes about 0.14 s; a
// frame of 0.02 s moves the weight by 0.14, and the clamp keeps it between 0 and 1.
void LaserEyesController::BlendHandLayer(float direction) {
    PlayerAnimatorHandler* handler = animatorHandler.Get();
    if (!laserFiresFromHand || !handler) return;
    const float step = HandLayerSpeed * GetWorld().GetTime().DeltaTime();
    const float weight = std::clamp(handler->LaserHandLayerWeight() + direction * step, 0.0f, 1.0f);
    handler->SetLaserHandLayerWeight(weight);
    handler->SetIdleBlend(weight);
}

void LaserEyesController::LateUpdate() {
    PlayerController* controller = playerController.Get();
    // Without control the hand drops at once instead of blending, because this branch returns
    // before the blend below.
    if (controller && !controller->controlled) {
        if (PlayerAnimatorHandler* handler = animatorHandler.Get(); handler && laserFiresFromHand) {
            handler->SetLaserHandLayerWeight(0.0f);
            handler->SetIdleBlend(0.0f);
        }
        // Without control nobody holds the button: a beam left on would burn and drain for ever.
        if (ociZaply) vypniOci();
        return;
    }
    const Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // Three outcomes: "oci" fires, neither button switches off, and the attack button alone leaves
    // the beam as it is.
    if (input.GetButton("oci")) zapniOci();
    else if (!input.GetButton("AttackButton")) vypniOci();

    if (ociZaply) {
        ++framesOn;
        BlendHandLayer(1.0f);
        // The beam is as loud as a shot to the pedestrians around.
        AI::AIScanner::MakeNoise();
    } else {
        BlendHandLayer(-1.0f);
        // The lock opens only in frames with the beam off. At 0.1 energy a locked laser stays
        // locked and an unlocked one may still fire; the gap between 0.05 and 0.2 prevents flicker
        // at the limit.
        if (EnergyScript* e = energy.Get(); e && e->GetCurrentEnergy() >= RestartEnergy) min = true;
    }
}

void LaserEyesController::zapniOci() {
    if (const ClimbController* climb = climbController.Get(); climb && climb->Running()) return;
    if (const RopeController* rope = ropeController.Get(); rope && rope->Running()) return;
    EnergyScript* e = energy.Get();
    if (!e) return;
    // The energy test comes before the lock test, so running low switches the beam off as well as
    // locking it.
    if (e->GetCurrentEnergy() < StopEnergy) {
        vypniOci();
        min = false;
        return;
    }
    if (!min) return;
    Engine::Transform* target = AimPoint();
    Engine::GameObject* beam = laser.Get();
    if (!target || !beam) return;

    // Energy is taken only after the checks above, so a frame with no target or no beam object
    // costs nothing.
    e->ConsumeLaserEnergy(GetWorld().GetTime().DeltaTime());
    // Face the aim point, upright.
    Engine::Transform& me = GetTransform();
    Engine::Vec3 flat = target->Position() - me.Position();
    flat.y = 0.0f;
    // With the aim point straight above or below there is no heading to turn to, so the old one
    // stays.
    if (Engine::Math::Magnitude(flat) > 1e-4f) {
        me.SetRotation(Engine::Math::LookRotation(Engine::Math::Normalized(flat)));
        // The rigidbody gets the same rotation, so that it and the transform agree.
        if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetRotation(me.Rotation());
    }
    // The beam reaches the aim point exactly: its volume is stretched along its +z.
    Engine::Transform& b = beam->GetTransform();
    const Engine::Vec3 toTarget = target->Position() - b.Position();
    const float distance = Engine::Math::Magnitude(toTarget);
    // Guards the division by distance below. A target 50 away gives a z scale of 50, and one 350
    // away is cut to the default 200.
    if (distance > 1e-3f) {
        b.SetRotation(Engine::Math::LookRotation(toTarget / distance));
        b.SetLocalScale(Engine::Vec3(1.0f, 1.0f, std::min(distance, maxLength)));
    }
    ociZaply = true;
    beam->SetActive(true);
    if (auto* sound = beam->GetComponentInChildren<Engine::AudioSource>(); sound && !sound->IsPlaying()) sound->Play();

    Health* health = hp.Get();
    const RagdollHelper* ragdoll = ragdollHelper.Get();
    // Checked last, so for a dead or ragdolled character the beam switched on above is off again
    // before the call ends.
    if ((health && health->Dead()) || (ragdoll && ragdoll->Ragdolled())) vypniOci();
}

void LaserEyesController::vypniOci() {
    ociZaply = false;
    if (Engine::GameObject* beam = laser.Get()) beam->SetActive(false);
}

void LaserEyesController::partikly() {
    if (Engine::GameObject* effect = partiklyObj.Get()) effect->SetActive(true);
}

void LaserEyesController::vypniPartikly() {
    if (Engine::GameObject* effect = partiklyObj.Get()) effect->SetActive(false);
}

}  // namespace App::Player
