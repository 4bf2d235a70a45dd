/*
 * Computes humanoid poses from formulas instead of stored clips. Find turns a name into an index
 * into the kPoses table, and Evaluate calls the function at that index with a phase and
 * parameters. A pose function writes only the joints it cares about, so the others keep what the
 * caller's pose already held. Some build on another pose by calling it first and then overwriting
 * joints, which makes the order of those calls matter. A false result means no pose applies, and
 * the output is left untouched.
 */
#include "engine/anim/HumanoidPoses.h"

#include <cmath>

namespace Engine {

namespace {
using B = HumanBodyBones;
using P = PoseParam;
constexpr float TwoPi = 2.0f * Math::Pi;

// Angle conventions (degrees): for the spine chain a positive pitch leans forward; for the limbs, which hang
// down from their joint, a positive pitch swings backward, a positive roll swings towards +x (the character's
// right). Knees bend with a positive pitch, elbows with a negative one.
void Arms(HumanPose& p, float pitchL, float pitchR, float spreadL, float spreadR, float elbowL, float elbowR) {
    // The left roll is negated so that a positive spread moves either arm away from the body.
    p.Set(B::LeftUpperArm, pitchL, 0, -spreadL);
    p.Set(B::RightUpperArm, pitchR, 0, spreadR);
    p.Set(B::LeftLowerArm, elbowL, 0, 0);
    p.Set(B::RightLowerArm, elbowR, 0, 0);
}
// The feet are derived from hip and knee, so a pose that wants other foot angles must set them
// after this call. Hip -90 with knee 85 gives a foot pitch of 4.
void Legs(HumanPose& p, float hipL, float hipR, float kneeL, float kneeR) {
    p.Set(B::LeftUpperLeg, hipL, 0, 0);
    p.Set(B::RightUpperLeg, hipR, 0, 0);
    p.Set(B::LeftLowerLeg, kneeL, 0, 0);
    p.Set(B::RightLowerLeg, kneeR, 0, 0);
    // Keep the soles roughly level.
    p.Set(B::LeftFoot, -(hipL + kneeL) * 0.8f, 0, 0);
    p.Set(B::RightFoot, -(hipR + kneeR) * 0.8f, 0, 0);
}
// Both ends give 0, so a motion scaled by this starts and finishes without a jump. An empty range
// also gives 0, before the division is reached.
float Bell(float t, float from, float to) {  // 0 outside [from, to], 1 in the middle
    if (t <= from || t >= to) return 0.0f;
    return std::sin(Math::Pi * (t - from) / (to - from));
}
// Eases in and out. The clamp lets callers pass a shifted phase: the result stays 0 before its
// window and 1 after it.
float Smooth(float t) {
    t = Math::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

bool None(const PoseInput&, HumanPose&) { return false; }

bool Stand(const PoseInput& in, HumanPose& p) {
    float breath = std::sin(TwoPi * in.phase);
    p.Set(B::Chest, 1.5f * breath, 0, 0);
    Arms(p, 2, 2, 8, 8, -8, -8);
    Legs(p, 0, 0, 3, 3);
    return true;
}

// One phase cycle is a full stride, left and right. The sign of Forward picks the direction and
// its size, capped at 1, the gait.
bool Locomotion(const PoseInput& in, HumanPose& p) {
    float fwd = in.Param(P::Forward);
    float f = Math::Clamp01(std::fabs(fwd));
    float dir = fwd < 0.0f ? -1.0f : 1.0f;
    float ph = TwoPi * in.phase;
    float s = std::sin(ph), c = std::cos(ph);
    // Two slopes that meet at 28 degrees when f is 0.5, then rise more slowly to 45 at full speed.
    float stride = f < 0.5f ? 56.0f * f : 28.0f + 34.0f * (f - 0.5f);
    float legL = -stride * s * dir, legR = stride * s * dir;
    // The cosine is a quarter cycle off the swing, so each knee bends while its leg moves in the
    // direction of travel and stays at 5 degrees otherwise.
    float kneeL = 5.0f + 75.0f * f * Math::Clamp01(c), kneeR = 5.0f + 75.0f * f * Math::Clamp01(-c);
    Legs(p, legL, legR, kneeL, kneeR);
    // Each arm swings against the leg on its own side, at 0.8 of the stride.
    Arms(p, stride * 0.8f * s * dir, -stride * 0.8f * s * dir, 8, 8, -10 - 60 * f, -10 - 60 * f);
    p.Set(B::Spine, 3.0f + 12.0f * f * f, 0, -in.Param(P::Turn) * 6.0f);
    p.Set(B::Chest, 1.5f * std::sin(TwoPi * in.phase * 0.5f) * (1.0f - f), -6.0f * s * f, 0);
    // The hips sink furthest when the legs are widest apart and return to rest height as they
    // pass.
    p.hipsOffset.y = -0.04f * f * (1.0f - std::fabs(c));
    return true;
}

// With Forward at 0 the swing vanishes and the crouch holds still.
bool Crouch(const PoseInput& in, HumanPose& p) {
    float f = Math::Clamp01(std::fabs(in.Param(P::Forward)));
    float s = std::sin(TwoPi * in.phase) * 20.0f * f;
    Legs(p, -70 - s, -70 + s, 110, 110);
    p.Set(B::Spine, 25, 0, 0);
    Arms(p, -15, -15, 10, 10, -40, -40);
    p.hipsOffset.y = -0.35f;
    return true;
}

bool Airborne(const PoseInput& in, HumanPose& p) {
    // Jump 3 gives rise 0.5. Values of 6 and above give the full rising pose, -6 and below the
    // full falling one.
    float rise = Math::Clamp(in.Param(P::Jump) / 6.0f, -1.0f, 1.0f);
    float lead = in.Param(P::JumpLeg) < 0.0f ? -1.0f : 1.0f;
    if (rise > 0.0f) {
        // A negative JumpLeg lifts the right thigh, other values the left.
        Legs(p, lead > 0 ? -50 * rise : -15, lead > 0 ? -15 : -50 * rise, 20 + 60 * rise, 20 + 30 * rise);
        Arms(p, -40 * rise, -40 * rise, 25, 25, -30, -30);
    } else {
        float fall = -rise;
        Legs(p, -15 * fall, -10 * fall, 25, 20);
        Arms(p, -10, -10, 25 + 45 * fall, 25 + 45 * fall, -15, -15);
    }
    p.Set(B::Spine, 5, 0, 0);
    return true;
}

bool Roll(const PoseInput& in, HumanPose& p) {
    // A whole turn ends in the orientation it began with, so the roll can hand over to an upright
    // pose.
    p.Set(B::Hips, 360.0f * Smooth(in.phase), 0, 0);
    Legs(p, -100, -100, 130, 130);
    Arms(p, -60, -60, 15, 15, -60, -60);
    p.Set(B::Spine, 30, 0, 0);
    p.hipsOffset.y = -0.5f * Bell(in.phase, 0.0f, 1.0f);
    return true;
}

// Also the base that Punch and Kick overwrite. The head yaw turns back most of the spine's twist.
bool FightIdle(const PoseInput& in, HumanPose& p) {
    Legs(p, -15, 12, 22, 18);
    p.Set(B::Spine, 8, 20, 0);
    Arms(p, -45, -45, 15, 15, -110, -110);
    p.Set(B::Head, 0, -15, 0);
    p.hipsOffset.y = -0.06f - 0.02f * std::sin(TwoPi * 2.0f * in.phase);
    return true;
}

bool Punch(const PoseInput& in, HumanPose& p) {
    FightIdle(in, p);
    // At 0 the values below equal the guard, so the punch leaves and rejoins it smoothly. At the
    // peak, phase 0.425, the arm is level at -90, the elbow nearly straight at -5 and the spine
    // twisted to -15.
    float e = Bell(in.phase, 0.1f, 0.75f);
    p.Set(B::RightUpperArm, -45 - 45 * e, 0, 15 - 10 * e);
    p.Set(B::RightLowerArm, -110 + 105 * e, 0, 0);
    p.Set(B::Spine, 8, 20 - 35 * e, 0);
    return true;
}

bool Kick(const PoseInput& in, HumanPose& p) {
    FightIdle(in, p);
    // At the peak, phase 0.45, the right thigh reaches -95 degrees while the spine leans back to
    // -15.
    float k = Bell(in.phase, 0.05f, 0.85f);
    Legs(p, -15, 12 - 107 * k, 15, 18 - 8 * k);
    p.Set(B::Spine, 8 - 23 * k, 20, 0);
    return true;
}

bool Aim(const PoseInput& in, HumanPose& p) {
    // Returns before writing, so an unarmed character keeps its underlying pose.
    if (in.Param(P::Gun) < 0.5f) return false;
    Arms(p, -75, -85, -30, 5, -30, -5);
    p.Set(B::Chest, 0, 10, 0);
    p.Set(B::Head, 0, -10, 0);
    return true;
}

bool GunFire(const PoseInput& in, HumanPose& p) {
    if (!Aim(in, p)) return false;
    // Recoil starts at 10 degrees and is gone by a third of the phase, after which the arms match
    // Aim.
    float kick = 10.0f * (1.0f - Math::Clamp01(in.phase * 3.0f));
    Arms(p, -75 + kick, -85 + kick, -30, 5, -30 - kick, -5 - kick);
    return true;
}

bool Reload(const PoseInput& in, HumanPose& p) {
    if (in.Param(P::Gun) < 0.5f) return false;
    float r = Bell(in.phase, 0.0f, 1.0f);
    // Only the right arm moves; the left keeps its place.
    Arms(p, -40, -40 + 15 * r, -25, 10, -90, -90 + 20 * r);
    p.Set(B::Head, 15 * r, 0, 0);
    return true;
}

bool LaserHand(const PoseInput&, HumanPose& p) {
    p.Set(B::RightUpperArm, -90, 0, 0);
    p.Set(B::RightLowerArm, 0, 0, 0);
    p.Set(B::RightHand, 0, 0, 0);
    return true;
}

bool GrenadeHold(const PoseInput&, HumanPose& p) {
    p.Set(B::RightUpperArm, 10, 0, 70);
    p.Set(B::RightLowerArm, -120, 0, 0);
    return true;
}

bool GrenadeThrow(const PoseInput& in, HumanPose& p) {
    float t = in.phase;
    // The wind-up fills phase 0 to 0.4 and the release 0.4 to 0.65.
    float wind = Smooth(t / 0.4f), release = Smooth((t - 0.4f) / 0.25f);
    float pitch = Math::LerpUnclamped(-60.0f, -200.0f, wind);
    // The wind-up is already complete when the release starts, so the arm goes from -60 to -200
    // and then to -50. At phase 0.525 it is halfway, at -125.
    pitch = Math::LerpUnclamped(pitch, -50.0f, release);
    p.Set(B::RightUpperArm, pitch, 0, 15);
    p.Set(B::RightLowerArm, Math::LerpUnclamped(-60.0f, -10.0f, release), 0, 0);
    p.Set(B::LeftUpperArm, -60 * wind * (1 - release), 0, -20);
    p.Set(B::Chest, 10 * release, 30 * wind - 50 * release, 0);
    return true;
}

// `s` runs from -1 to 1 and shifts the two sides in opposite directions; 0 is the even, resting
// grip.
bool ClimbPose(float s, HumanPose& p) {
    Arms(p, -160 + 25 * s, -160 - 25 * s, 20, 20, -30, -30);
    Legs(p, -30 - 20 * s, -30 + 20 * s, 60 + 20 * s, 60 - 20 * s);
    p.Set(B::Head, -20, 0, 0);
    return true;
}
bool ClimbIdle(const PoseInput&, HumanPose& p) { return ClimbPose(0.0f, p); }
bool ClimbMove(const PoseInput& in, HumanPose& p) { return ClimbPose(std::sin(TwoPi * in.phase), p); }

bool HangOnRope(const PoseInput& in, HumanPose& p) {
    Arms(p, -150, -150, 5, 5, -10, -10);
    float sway = 8.0f * std::sin(TwoPi * in.phase);
    Legs(p, 20 + sway, 25 - sway, 30, 35);
    p.Set(B::Spine, -10, 0, 0);
    return true;
}

bool PullRope(const PoseInput& in, HumanPose& p) {
    // Maps the sine to 0..1, so the elbows bend between -20 and -90 degrees.
    float pull = 0.5f + 0.5f * std::sin(TwoPi * in.phase);
    Arms(p, -70 + 30 * pull, -75 + 30 * pull, -5, 5, -20 - 70 * pull, -20 - 70 * pull);
    Legs(p, -20, 15, 20, 10);
    p.Set(B::Spine, -15, 0, 0);
    return true;
}

bool Fly(const PoseInput& in, HumanPose& p) {
    float z = Math::Clamp(in.Param(P::FlyZ), -1.0f, 1.0f), x = Math::Clamp(in.Param(P::FlyX), -1.0f, 1.0f);
    // Hovering tilts 20 degrees, full forward 80 and full backward 5. The head takes back 0.8 of
    // it to keep looking ahead.
    float tilt = 20.0f + 60.0f * Math::Clamp01(z) - 15.0f * Math::Clamp01(-z);
    p.Set(B::Hips, tilt, 0, -x * 30.0f);
    p.Set(B::Head, -tilt * 0.8f, 0, 0);
    p.Set(B::RightUpperArm, -170, 0, 5);
    p.Set(B::RightLowerArm, 0, 0, 0);
    p.Set(B::LeftUpperArm, 10, 0, -10);
    float flutter = 4.0f * std::sin(TwoPi * in.phase);
    Legs(p, 10 + flutter, 12 - flutter, 10, 12);
    return true;
}

// Also the base for SitHelicopter and CloseDoorInside.
bool SitCar(const PoseInput&, HumanPose& p) {
    Legs(p, -90, -90, 85, 85);
    p.Set(B::Spine, -10, 0, 0);
    Arms(p, -45, -45, -10, -10, -45, -45);
    p.hipsOffset = Vec3(0.0f, -0.45f, -0.05f);
    return true;
}

bool SitHelicopter(const PoseInput& in, HumanPose& p) {
    SitCar(in, p);
    Arms(p, -30, -30, 5, 5, -55, -55);
    return true;
}

bool RideBike(const PoseInput& in, HumanPose& p) {
    // SitBlend goes from upright at 0 to leaning forward at 1.
    float sport = Math::Clamp01(in.Param(P::SitBlend));
    Legs(p, -75 + 10 * sport, -75 + 10 * sport, 90 + 10 * sport, 90 + 10 * sport);
    p.Set(B::Spine, 25 + 15 * sport, 0, 0);
    p.Set(B::Head, -20 - 10 * sport, 0, 0);
    Arms(p, -60, -60, -8, -8, -20, -20);
    p.hipsOffset.y = -0.35f;
    return true;
}

bool RideBicycle(const PoseInput& in, HumanPose& p) {
    float sport = Math::Clamp01(in.Param(P::SitBlend));
    float ph = TwoPi * in.phase;
    float s = std::sin(ph), c = std::cos(ph);
    // The knees run a quarter cycle off the thighs, which makes the feet circle, and the two legs
    // stay half a cycle apart.
    Legs(p, -60 - 25 * s, -60 + 25 * s, 70 + 30 * c, 70 - 30 * c);
    p.Set(B::Spine, 15 + 20 * sport, 0, 0);
    p.Set(B::Head, -15 - 10 * sport, 0, 0);
    Arms(p, -55, -55, -8, -8, -20, -20);
    p.hipsOffset.y = -0.3f;
    return true;
}

bool Gyroboard(const PoseInput& in, HumanPose& p) {
    Legs(p, -10, -10, 15, 15);
    p.Set(B::Spine, 5, 0, 0);
    Arms(p, -20, -20, 10, 10, -40, -40);
    p.hipsOffset.y = -0.03f;
    return true;
}

// Stand fills in the rest of the body first; its chest breathing survives because only the spine
// and right arm are overwritten.
bool OpenDoor(const PoseInput& in, HumanPose& p) {
    Stand(in, p);
    float reach = Bell(in.phase, 0.0f, 1.0f);
    p.Set(B::RightUpperArm, -70 * reach, 0, 8 + 25 * reach);
    p.Set(B::RightLowerArm, -20 - 30 * reach, 0, 0);
    p.Set(B::Spine, 10 * reach, 20 * reach, 0);
    return true;
}

bool CloseDoor(const PoseInput& in, HumanPose& p) {
    Stand(in, p);
    // Unlike OpenDoor, the arm waits until phase 0.1 and is back by 0.9.
    float push = Bell(in.phase, 0.1f, 0.9f);
    p.Set(B::RightUpperArm, -60 * push, 0, 8 + 30 * push);
    p.Set(B::RightLowerArm, -10, 0, 0);
    return true;
}

bool CloseDoorInside(const PoseInput& in, HumanPose& p) {
    SitCar(in, p);
    float reach = Bell(in.phase, 0.0f, 1.0f);
    // With reach at 0 both joints equal SitCar's left arm, so the hand leaves the seated pose and
    // returns to it without a jump.
    p.Set(B::LeftUpperArm, -45 - 20 * reach, 0, 10 + 50 * reach);
    p.Set(B::LeftLowerArm, -45 + 35 * reach, 0, 0);
    return true;
}

bool ThrowOutDriver(const PoseInput& in, HumanPose& p) {
    float reach = Smooth(in.phase / 0.4f), pull = Smooth((in.phase - 0.4f) / 0.3f);
    // The arms reach -80 at phase 0.4, then drop to -20 by 0.7 while the spine goes from leaning
    // forward 20 to back 15.
    float arm = -80.0f * reach + 60.0f * pull;
    Arms(p, arm, arm, 10, 10, -20 - 50 * pull, -20 - 50 * pull);
    Legs(p, -20 * pull, 15 * pull, 15, 10);
    p.Set(B::Spine, 20 * reach - 35 * pull, 0, 0);
    return true;
}

bool LieBack(const PoseInput&, HumanPose& p) {
    // The hips are the root of the bone chain, so turning them lays the whole body down.
    p.Set(B::Hips, -90, 0, 0);
    Arms(p, 0, 0, 30, 30, -10, -10);
    Legs(p, 0, 0, 5, 5);
    // Replaces the level-sole angle that Legs has just set, so this must follow it.
    p.Set(B::LeftFoot, 10, 0, 0);
    p.Set(B::RightFoot, 10, 0, 0);
    p.hipsOffset.y = -0.83f;
    return true;
}

bool LieBelly(const PoseInput&, HumanPose& p) {
    p.Set(B::Hips, 90, 0, 0);
    Arms(p, 0, 0, 40, 40, -20, -20);
    Legs(p, 0, 0, 5, 5);
    p.Set(B::Head, -30, 0, 0);
    p.hipsOffset.y = -0.83f;
    return true;
}

// `pump` from -1 to 1 rocks the spine between 32 and 48 degrees.
bool Kneel(float pump, HumanPose& p) {
    Legs(p, -90, -5, 90, 95);
    p.Set(B::Spine, 40 + 8 * pump, 0, 0);
    Arms(p, -60, -60, -10, -10, 0, 0);
    p.Set(B::Head, 20, 0, 0);
    p.hipsOffset.y = -0.45f;
    return true;
}

// The doubled frequency gives two pumps per phase cycle.
bool Rescue(const PoseInput& in, HumanPose& p) { return Kneel(std::sin(TwoPi * 2.0f * in.phase), p); }

bool Investigate(const PoseInput& in, HumanPose& p) {
    Stand(in, p);
    p.Set(B::Neck, 0, 40.0f * std::sin(TwoPi * in.phase), 0);
    // Starts from the rest pose, so joints that Kneel doesn't set, such as the turning neck, fade
    // to rest as the blend grows. At 1 the result is the plain kneel.
    HumanPose kneel;
    Kneel(0.0f, kneel);
    p.BlendTowards(kneel, Math::Clamp01(in.Param(P::InvestigateBlend)));
    return true;
}

struct Entry {
    const char* name;
    bool (*fn)(const PoseInput&, HumanPose&);
};
// A row's position is the index Find hands out, so reordering rows changes what a stored index
// means.
constexpr Entry kPoses[] = {
    {"none", None},
    {"stand", Stand},
    {"locomotion", Locomotion},
    {"crouch", Crouch},
    {"airborne", Airborne},
    {"roll", Roll},
    {"fightIdle", FightIdle},
    {"punch", Punch},
    {"kick", Kick},
    {"aim", Aim},
    {"gunFire", GunFire},
    {"reload", Reload},
    {"laserHand", LaserHand},
    {"grenadeHold", GrenadeHold},
    {"grenadeThrow", GrenadeThrow},
    {"climbIdle", ClimbIdle},
    {"climbMove", ClimbMove},
    {"hangOnRope", HangOnRope},
    {"pullRope", PullRope},
    {"fly", Fly},
    {"sitCar", SitCar},
    {"sitHelicopter", SitHelicopter},
    {"rideBike", RideBike},
    {"rideBicycle", RideBicycle},
    {"gyroboard", Gyroboard},
    {"openDoor", OpenDoor},
    {"closeDoor", CloseDoor},
    {"closeDoorInside", CloseDoorInside},
    {"throwOutDriver", ThrowOutDriver},
    {"lieBack", LieBack},
    {"lieBelly", LieBelly},
    {"rescue", Rescue},
    {"investigate", Investigate},
};
constexpr int kPoseCount = static_cast<int>(sizeof(kPoses) / sizeof(kPoses[0]));
// Looked up by the numeric PoseParam value, so the order must follow that enum.
constexpr const char* kParamNames[PoseParamCount] = {"Forward", "Turn", "Jump", "JumpLeg", "FlyX", "FlyZ",
                                                     "SitOnBicycleBlend", "InvestigateBlend", "IdleBlend", "Gun"};
}  // namespace

// The match is exact and case-sensitive. Evaluate accepts the -1 for an unknown name and returns
// false.
int HumanoidPoses::Find(const std::string& name) {
    for (int i = 0; i < kPoseCount; ++i)
        if (name == kPoses[i].name) return i;
    return -1;
}

// `out` isn't reset first, so callers decide what shows through on joints the pose leaves alone.
bool HumanoidPoses::Evaluate(int pose, const PoseInput& input, HumanPose& out) {
    if (pose < 0 || pose >= kPoseCount) return false;
    return kPoses[pose].fn(input, out);
}

const char* HumanoidPoses::ParamName(PoseParam p) {
    int i = static_cast<int>(p);
    return i >= 0 && i < PoseParamCount ? kParamNames[i] : "";
}

}  // namespace Engine
