#include "game/vehicles/enemy/VirtualPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"

namespace App::Vehicles {

void VirtualPlayer::Update() {
    // The character may be switched (or respawned): look it up again whenever it is gone.
    if (!playerTransform)
        if (Engine::GameObject* player = ServiceLocator::GetTaggedObject(Tags::Player, false))
            playerTransform.Reset(&player->GetTransform());
    if (const Engine::Transform* player = playerTransform.Get()) GetTransform().SetPosition(player->Position());
}

}  // namespace App::Vehicles
