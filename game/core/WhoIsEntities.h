#pragma once
// The nine kinds of entity the game tells apart by tags.
#include "game/core/WhoIsItemDefinition.h"

namespace App {

class WhoIsEntities {
public:
    WhoIsEntities();

    WhoIsKind Player;
    WhoIsKind Enemy;
    // The same people, also recognised by any limb of their ragdoll.
    WhoIsKind RagdollablePlayer;
    WhoIsKind RagdollableEnemy;
    // A limb on its own: the limb is the entity.
    WhoIsKind RagdollPart;
    WhoIsKind Vehicle;
    // Bicycles and gyroboards are recognised by their collider parts only.
    WhoIsKind Gyroboard;
    WhoIsKind Bicycle;
    WhoIsKind Lamp;
};

}  // namespace App
