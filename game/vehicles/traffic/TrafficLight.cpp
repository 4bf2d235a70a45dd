/*
 * Mirrors the traffic mode of the node on the same object by switching three lamp objects on and
 * off. Start finds the node; Update polls it on a frame count and passes the matching lamp to
 * Show. Nothing is pushed to the light, so a change of mode appears only at the next poll within
 * range.
 */
#include "game/vehicles/traffic/TrafficLight.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/vehicles/traffic/Node.h"

namespace App::Vehicles {

void TrafficLight::Start() { nodeComponent.Reset(GetComponent<Node>()); }

Engine::Transform* TrafficLight::Player() {
    if (!playerTransform)
        if (Engine::GameObject* character = CurrentPlayerCharacter()) playerTransform.Reset(&character->GetTransform());
    return playerTransform.Get();
}

void TrafficLight::Update() {
    frames += 1.0f;
    if (std::fmod(frames, static_cast<float>(RefreshFrames)) != 0.0f) return;
    Engine::Transform* player = Player();
    Engine::Transform* at = currentNode.Get();
    Node* node = nodeComponent.Get();
    if (!player || !at || !node || Engine::Math::Distance(player->Position(), at->Position()) > ShowRange) return;
    switch (node->trafficMode) {
        case TrafficMode::Go: Show(greenLight.Get()); break;
        case TrafficMode::Wait: Show(yellowLight.Get()); break;
        case TrafficMode::Stop: Show(redLight.Get()); break;
        default: break;
    }
}

void TrafficLight::Show(Engine::GameObject* lit) {
    // Only a lamp whose state differs is switched. If `lit` is null, the lamps that are set all go
    // dark.
    for (Engine::GameObject* lamp : {redLight.Get(), yellowLight.Get(), greenLight.Get()})
        if (lamp && lamp->ActiveSelf() != (lamp == lit)) lamp->SetActive(lamp == lit);
}

}  // namespace App::Vehicles
