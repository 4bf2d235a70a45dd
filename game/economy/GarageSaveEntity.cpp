/*
 * Stores one garage's two values under fixed keys, which loading, saving and deleting must share.
 */
#include "game/economy/GarageSaveEntity.h"

#include "engine/core/Log.h"

namespace App::SaveSystem {

void GarageSaveEntity::LoadData() {
    // A garage with no saved flag loads as empty.
    vehicleInside = GetBool("vehicleInside", false);
    // The key is prefabTid although the member is vehicleTid.
    vehicleTid = GetString("prefabTid");
}

void GarageSaveEntity::SaveData(bool) {
    SaveParam("vehicleInside", vehicleInside);
    SaveParam("prefabTid", vehicleTid);
}

void GarageSaveEntity::Delete() {
    DeleteParam("vehicleInside");
    DeleteParam("prefabTid");
}

void GarageSaveEntity::Dump() {
    Engine::Log::Info(EntityKey() + " vehicleInside: " + Text(vehicleInside) + ", prefabTid: " + vehicleTid);
}

}  // namespace App::SaveSystem
