/*
 * Backs the bone set with parallel tables indexed by bone number, and turns mask names into bit
 * sets. Lookups check their index first, so a bad one gives a neutral result instead of reading
 * past a table.
 */
#include "engine/anim/HumanBodyBones.h"

namespace Engine::HumanBones {

namespace {
using B = HumanBodyBones;
constexpr const char* kNames[HumanBoneCount] = {
    "Hips",          "Spine",         "Chest",         "Neck",          "Head",
    "LeftUpperArm",  "LeftLowerArm",  "LeftHand",      "RightUpperArm", "RightLowerArm",
    "RightHand",     "LeftUpperLeg",  "LeftLowerLeg",  "LeftFoot",      "LeftToes",
    "RightUpperLeg", "RightLowerLeg", "RightFoot",     "RightToes"};
// Each parent has a lower index than its child, so one ascending pass meets parents first.
constexpr int kParents[HumanBoneCount] = {-1, 0, 1, 2, 3, 2, 5, 6, 2, 8, 9, 0, 11, 12, 13, 0, 15, 16, 17};
// Applying it twice returns the starting bone: 5 gives 8, and 8 gives 5.
constexpr int kMirror[HumanBoneCount] = {0, 1, 2, 3, 4, 8, 9, 10, 5, 6, 7, 15, 16, 17, 18, 11, 12, 13, 14};

Mask Bits(std::initializer_list<B> bones) {
    Mask m = 0;
    for (B b : bones) m |= Bit(b);
    return m;
}
}  // namespace

const char* Name(HumanBodyBones bone) {
    int i = static_cast<int>(bone);
    return i >= 0 && i < HumanBoneCount ? kNames[i] : "";
}
int Parent(int bone) { return bone >= 0 && bone < HumanBoneCount ? kParents[bone] : -1; }
int Mirror(int bone) { return bone >= 0 && bone < HumanBoneCount ? kMirror[bone] : bone; }

// On an unknown name `out` keeps its old value. "legs" and "upperBody" both leave out the hips, so
// neither moves the hips offset in HumanPose::BlendTowards.
bool MaskFromName(const std::string& name, Mask& out) {
    const Mask leftArm = Bits({B::LeftUpperArm, B::LeftLowerArm, B::LeftHand});
    const Mask rightArm = Bits({B::RightUpperArm, B::RightLowerArm, B::RightHand});
    const Mask head = Bits({B::Neck, B::Head});
    if (name == "full") out = AllBones;
    else if (name == "upperBody") out = Bits({B::Spine, B::Chest}) | head | leftArm | rightArm;
    else if (name == "arms") out = leftArm | rightArm;
    else if (name == "rightArm") out = rightArm;
    else if (name == "leftArm") out = leftArm;
    else if (name == "head") out = head;
    else if (name == "legs") out = AllBones & ~(Bits({B::Hips, B::Spine, B::Chest}) | head | leftArm | rightArm);
    else return false;
    return true;
}

}  // namespace Engine::HumanBones
