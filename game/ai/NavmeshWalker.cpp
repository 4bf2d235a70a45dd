#include "game/ai/NavmeshWalker.h"

#include "engine/core/Transform.h"

namespace App::AI {

void NavmeshWalker::FollowTransform(Engine::Component* newCommander, Engine::Transform* target,
                                    NavmeshWalkerSpeed newSpeed, float newTimeOut) {
    commander.Reset(newCommander);
    followTarget.Reset(target);
    speed = newSpeed;
    timeOut = newTimeOut;
}

}  // namespace App::AI
