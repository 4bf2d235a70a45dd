/*
 * Builds the table of kinds, each from a root tag, an optional child tag and whether a collider on
 * the root counts. Every call of Kind makes a new definition, so Player and RagdollablePlayer are
 * different kinds although they share a root tag.
 */
#include "game/core/WhoIsEntities.h"

#include "game/core/Tags.h"

namespace App {

namespace {
WhoIsKind Kind(const char* rootTag, const char* childTag, bool hasColliderOnRoot) {
    return std::make_shared<const WhoIsItemDefinition>(rootTag, childTag, hasColliderOnRoot);
}
}  // namespace

WhoIsEntities::WhoIsEntities()
    : Player(Kind(Tags::Player, "", true)),
      Enemy(Kind(Tags::Enemy, "", true)),
      RagdollablePlayer(Kind(Tags::Player, Tags::RagdollPart, true)),
      RagdollableEnemy(Kind(Tags::Enemy, Tags::RagdollPart, true)),
      RagdollPart(Kind(Tags::RagdollPart, "", true)),
      Vehicle(Kind(Tags::Vehicle, Tags::VehicleCollider, true)),
      Gyroboard(Kind(Tags::Gyroboard, Tags::GyroboardCollider, false)),
      Bicycle(Kind(Tags::Bicycle, Tags::BicycleCollider, false)),
      Lamp(Kind(Tags::Lamp, "", true)) {}

}  // namespace App
