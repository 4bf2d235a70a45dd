#pragma once
// One of the city's four garages (`garageNum` picks its record in the player's save). When the doors close on a
// vehicle standing inside, the vehicle's template id goes into the record and the vehicle is removed; when they
// start opening on a stored one, a copy is made at `vehicleSpawnPosition` and the record is emptied. While the
// doors are closed any vehicle inside is removed; the player inside a closing garage opens it again; open doors
// close once the player is more than 20 m from the garage. A vehicle with the player at the wheel is never
// stored or removed: the doors open for it instead. Adds the report's "garages" section.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine
namespace App {
class VehicleCatalogue;
class VehicleTemplateId;
}  // namespace App
namespace App::SaveSystem {
class GarageSaveEntity;
}
namespace App::Player {
class PlayerModel;
}

namespace App::Garage {

class GarageDoors;
class GarageInterior;

class GarageManager : public Engine::Behaviour {
public:
    static constexpr float CloseDoorsDistance = 20.0f;
    static constexpr int GarageCount = 4;
    static constexpr const char* SectionName = "garages";

    Engine::Ref<Engine::Transform> vehicleSpawnPosition;
    int garageNum = 0;
    Engine::Ref<GarageDoors> doors;
    Engine::Ref<GarageInterior> interior;
    std::shared_ptr<SaveSystem::GarageSaveEntity> garageSave;
    VehicleCatalogue* vehicleCatalogue = nullptr;

    // Vehicles rebuilt from the record and vehicles stored, since the scene began.
    int Rebuilt() const { return rebuilt; }
    int Stored() const { return stored; }

    static nlohmann::json Build(Engine::World& world);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStartOpening();
    void OnClosed();
    Engine::Transform* PlayerTransform() const;
    // True when the player sits in the vehicle: it must not be stored with the player in it.
    bool PlayerAboard(const VehicleTemplateId& vehicle) const;

    std::shared_ptr<Player::PlayerModel> playerModel;
    int openingToken = 0;
    int closedToken = 0;
    int rebuilt = 0;
    int stored = 0;
};

}  // namespace App::Garage
