#pragma once
// Punches and kicks of a character. Holding attack with bare hands keeps a fighting stance that outlasts the last
// blow by stayFightingDuration; the blows land when the punch and kick animations call OnPunch, OnKick and
// OffKick at their moment of impact, on whatever health stands in the attack zone in front of the character.
// A kick pulls the rider off a motorbike, bicycle or gyroboard: the rider flies off at 20 m/s away from the
// kicker and takes the kick's damage (the machine itself takes none, a motorbike the vehicles' share).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/DurationTimer.h"
#include "game/player/ICharacterModule.h"

namespace App {
class AttackZone;
}
namespace App::Vehicles {
class VehicleComponents;
}
namespace App::Weapons {
class ShotController;
}

namespace App::Player {

class PlayerAnimatorHandler;

class FightController : public Engine::Behaviour, public ICharacterModule {
public:
    float stayFightingDuration = 2.0f;
    float punchDamage = 10.0f;
    float kickDamage = 100.0f;
    Engine::Ref<Engine::Transform> kickPosition;
    Engine::Ref<Engine::AudioSource> zdrojZvuku;
    std::vector<std::string> klipy;
    Engine::Vec3 attackZoneKickScale{3.0f, 3.0f, 3.0f};
    Engine::Vec3 attackZoneNormalScale{1.4f, 1.4f, 1.4f};

    void Run() override;
    bool Running() const override;
    // Ends the stance and any punch or kick in progress.
    void Stop() override;
    void Control(bool attackPressed);
    void kick(bool attackPressed);

    // Animation events.
    void OnPunch();
    void OnKick();
    void OffKick();

    AttackZone* GetAttackZone() const { return attackZone.Get(); }

protected:
    void Awake() override;

private:
    void RefreshStance(bool attackPressed);
    void PlayHitSound();
    void PullRiderOff(Vehicles::VehicleComponents& vehicle);

    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<AttackZone> attackZone;
    Engine::Ref<Weapons::ShotController> shotController;
    DurationTimer fightTimer{false};
    Engine::Vec3 attackZoneCurrentPos{0.0f};
};

}  // namespace App::Player
