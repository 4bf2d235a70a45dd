#pragma once
// The shops' sounds: sliding to another item, a purchase, and too few coins. Each plays once over whatever is
// playing on the shop's own sound source. Found through the service locator.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace App::Shop {

class ShopSounds : public Engine::Behaviour {
public:
    std::string slideSound;
    std::string buySound;
    std::string NoMoneySound;
    Engine::Ref<Engine::AudioSource> audioSource;

    void Play(const std::string& sound);
    // How many sounds were asked for, by kind, since the scene began.
    int Slides() const { return slides; }
    int Buys() const { return buys; }
    int NoMoneys() const { return noMoneys; }

    void Awake() override;

private:
    int slides = 0;
    int buys = 0;
    int noMoneys = 0;
};

}  // namespace App::Shop
