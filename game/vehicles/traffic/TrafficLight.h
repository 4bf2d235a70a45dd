#pragma once
// The lamp head of a traffic light at a stop line: it shows the traffic mode of the node on its own object, green
// for Go, yellow for the change-over, red for Stop. It looks every 20th frame and only while the player is within
// 50 m of `currentNode`; farther away it keeps what it showed. The player is looked up through the player model
// when first needed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace App::Vehicles {

class Node;

class TrafficLight : public Engine::Behaviour {
public:
    static constexpr int RefreshFrames = 20;
    static constexpr float ShowRange = 50.0f;

    // Designer data.
    Engine::Ref<Engine::Transform> currentNode;
    Engine::Ref<Engine::GameObject> redLight, yellowLight, greenLight;

    // State.
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<Node> nodeComponent;
    float frames = 0.0f;

    void Start() override;
    void Update() override;

private:
    Engine::Transform* Player();
    void Show(Engine::GameObject* lit);
};

}  // namespace App::Vehicles
