/*
 * Sets a person alight and keeps the fire going. Heat() adds to a store that Update cools; when it
 * reaches 1, StartFire runs stopTimer, shows the flames and counts the ignition. While that timer
 * runs, Update deals burn damage at intervals and plays screams, then puts the fire out. A section
 * of the run report sums up the people burning, the ignitions and the skeletons.
 */
#include "game/weapons/HumanFireManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/economy/ClothesManager.h"
#include "game/gui/AudioClipsAsset.h"
#include "game/gui/MeshFlames.h"
#include "game/gui/ParticlesGroup.h"

namespace App::Player::SkeletonEffect {

namespace {

// People set alight in this world since it began.
struct FireTally {
    int ignitions = 0;
};

nlohmann::json BuildReport(Engine::World& world) {
    int burning = 0;
    for (const HumanFireManager* fire : world.FindObjectsOfType<HumanFireManager>())
        if (fire->IsBurning()) ++burning;
    int skeletons = 0;
    // Inactive skeletons, such as ones switched off for later use, are not counted.
    for (const Engine::GameObject* go : world.FindGameObjectsWithTag(Tags::Skeleton))
        if (go->ActiveInHierarchy()) ++skeletons;
    return nlohmann::json{{"burning", burning}, {"ignitions", world.Slot<FireTally>().ignitions}, {"skeletons", skeletons}};
}

}  // namespace

void HumanFireManager::Awake() {
    Engine::RunReport::AddSection(GetWorld(), SectionName, [](Engine::World& world) { return BuildReport(world); });
    health.Reset(GetComponentSafe<Health>(*this));
    clothesManager.Reset(GetComponent<Clothes::ClothesManager>());
    isPlayer = GetGameObject().CompareTag(Tags::Player);
    StopEffects();
    // Stopping ends the emission; clearing also removes the particles already in the air.
    if (Particles::ParticlesGroup* group = particlesGroup.Get()) group->Clear();
}

void HumanFireManager::Start() {
    // The method is called by name, so renaming it means changing this string too.
    if (isPlayer) Invoke("UseVisibleMesh", 0.3f);
}

void HumanFireManager::UseVisibleMesh() {
    Engine::GameObject* first = mesh.Get();
    // Switches to the second mesh if the first is hidden by then, so that StartFire puts the
    // flames on a visible one.
    if (first && !first->ActiveInHierarchy() && mesh2) mesh = mesh2;
}

void HumanFireManager::Heat(float amount, Engine::GameObject* from) {
    heat += amount;
    // Tested before the clamp: 0.99 plus 0.028 gives 1.018, which ignites, and the store is then
    // cut back to 1.
    if (heat >= 1.0f) StartFire(from);
    heat = std::clamp(heat, 0.0f, 1.0f);
    // Heat hurts in proportion to the amount even before the person catches fire.
    if (Health* h = health.Get()) h->ApplyDamage(HeatDamage * amount, DamageTypes::Burn, from);
}

void HumanFireManager::StartFire(Engine::GameObject* from) {
    // Replaced on a prolonged fire as well, so later burn damage is put down to whoever applied
    // the flame last.
    agressor.Reset(from);
    // Read before the timer is started, to tell a first ignition from a prolonged fire.
    const bool burning = IsBurning();
    stopTimer.Run(FireDuration);
    if (burning) return;  // a new flame only prolongs the fire
    ++GetWorld().Slot<FireTally>().ignitions;
    // Marks the hit timer as done, so the first burn damage comes in the next Update rather than
    // after a full HitPeriod.
    hitTimer.FakeDone(HitPeriod);
    if (Particles::ParticlesGroup* group = particlesGroup.Get()) group->Play();
    if (Particles::MeshFlames* flames = rendererUpdater.Get()) {
        // The worn clothes would take the flames first; without them the body's own look does.
        flames->SetMesh(mesh.Get());
        flames->SetEnabled(true);
    }
    Yell();
}

void HumanFireManager::Yell() {
    Engine::AudioSource* source = audioSource.Get();
    const AudioClipsAsset* clips = yellClips.Get();
    if (!source || !clips) return;
    const std::string clip = clips->GetRandomClip(GetWorld().GetRandom());
    if (!clip.empty()) source->PlayOneShot(clip);
}

// Leaves heat as it is: after a fire it cools down in Update, while ResetStates sets it to zero at
// once.
void HumanFireManager::StopEffects() {
    stopTimer.Stop();
    hitTimer.Stop();
    yellDelayTimer.Stop();
    agressor.Reset();
    if (Particles::ParticlesGroup* group = particlesGroup.Get()) group->Stop();
    if (Particles::MeshFlames* flames = rendererUpdater.Get()) {
        flames->RemoveMesh();
        flames->SetEnabled(false);
    }
}

void HumanFireManager::StopFire() { StopEffects(); }

void HumanFireManager::ResetStates() {
    StopEffects();
    heat = 0.0f;
    if (Particles::ParticlesGroup* group = particlesGroup.Get()) group->Clear();
}

void HumanFireManager::Update() {
    heat = std::clamp(heat - CoolingSpeed * GetWorld().GetTime().DeltaTime(), 0.0f, 1.0f);
    Particles::ParticlesGroup* group = particlesGroup.Get();
    if (group && group->Awaken() && !stopTimer.Running()) {
        // Emitters that woke up by themselves with the object are no fire.
        group->Stop();
        group->Clear();
    }
    if (!stopTimer.Running()) return;

    Health* h = health.Get();
    // Someone without a Health counts as alive; the dead go on burning but no longer scream.
    const bool alive = !h || !h->Dead();
    Engine::AudioSource* source = audioSource.Get();
    // A new scream waits until the source is silent, and none begins in the last part of the fire.
    if (source && !source->IsAnythingPlaying() && alive && stopTimer.GetProgress() < YellingShare) {
        if (!isPlayer) {
            Yell();
        } else if (!yellDelayTimer.InProgress()) {
            // The player's own screams would drown the game; they come at most every 1.5 s.
            yellDelayTimer.Run(YellDelay);
            Yell();
        }
    }
    if (hitTimer.Done()) {
        // Restarted before the damage, so if a death leads to StopFire or ResetStates, the timer
        // they stopped is not started again.
        hitTimer.Run(HitPeriod);
        if (h) h->ApplyDamage(HitDamage, DamageTypes::Burn, agressor.Get());
    }
    // Comes after the hit, so damage due in the final frame still lands and still knows its
    // agressor.
    if (stopTimer.Done()) StopFire();
}

}  // namespace App::Player::SkeletonEffect
