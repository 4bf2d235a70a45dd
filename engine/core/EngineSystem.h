#pragma once
// A subsystem plugged into the world's frame (physics, navigation, animation, rendering, audio, scene loading).
// The core calls these hooks at fixed points of the frame; see World.h for the order.
namespace Engine {

class World;
class Component;
class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each hook.
    virtual int Priority() const { return 0; }
    // One physics step, after every behaviour's FixedUpdate of that step: simulate, then deliver contacts.
    virtual void OnFixedStep(World& world, float stepLength) {}
    // After Update and the timed calls: animators advance, fire events, root motion, inverse kinematics.
    virtual void OnAnimate(World& world, float deltaTime) {}
    // After every LateUpdate, before the end-of-frame destruction.
    virtual void OnLateFrame(World& world) {}
    // After the destruction pass of the frame.
    virtual void OnEndOfFrame(World& world) {}
    // Window mode only, after the end of the frame.
    virtual void OnRender(World& world) {}
    // A component is about to be destroyed (its OnDestroy has run); drop any handle to it.
    virtual void OnComponentDestroyed(Component& component) {}
    // The world is about to replace the scene (objects that do not survive are then destroyed).
    virtual void OnSceneUnloading(World& world) {}
    // A new scene finished loading and its objects are awake.
    virtual void OnSceneLoaded(World& world) {}
};

}  // namespace Engine
