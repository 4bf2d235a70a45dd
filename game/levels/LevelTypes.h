#pragma once

namespace App::Levels {

// The scene loader and the quests.
void RegisterLevelTypes();

}  // namespace App::Levels
