#pragma once
// One object that a group snapper poses, and the tid its poses are stored under.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace App::Spawn {

struct SnappedObject {
    std::string tid;
    Engine::Ref<Engine::GameObject> snapTarget;
    bool tidHashLoaded = false;
    int32_t tidHash = 0;

    // The tid's hash, computed once.
    int32_t GetTidHash();

    static void Describe(Engine::StructFields<SnappedObject>& f) {
        f.Field("tid", &SnappedObject::tid).Field("snapTarget", &SnappedObject::snapTarget);
    }
};

}  // namespace App::Spawn
