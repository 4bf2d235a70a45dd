#pragma once
// What a camera rig asks of the input that drives it. The game supplies one (a component implementing this);
// every query has a neutral answer, so an implementation only overrides what it feeds.
#include <string>

namespace Engine {

class ICameraInput {
public:
    virtual ~ICameraInput() = default;
    virtual bool IsEnabled() const { return true; }
    // View turning this frame: right and up positive.
    virtual float ViewX() const = 0;
    virtual float ViewY() const = 0;
    virtual bool IsViewingActivated() const { return true; }
    // Character movement seen by the rig (for rigs that turn with the avatar); 0 when the rig never moves it.
    virtual float MovementX() const { return 0.0f; }
    virtual float MovementY() const { return 0.0f; }
    virtual float MovementSqr() const { return 0.0f; }
    // Angles exchanged between rig and avatar; stored and returned as given.
    virtual float InputFromCameraAngle() const { return 0.0f; }
    virtual void SetInputFromCameraAngle(float) {}
    virtual float InputFromAvatarAngle() const { return 0.0f; }
    virtual void SetInputFromAvatarAngle(float) {}
    // Key and action queries, by key code or by action name.
    virtual float GetValue(int key) const { return 0.0f; }
    virtual float GetValue(const std::string& action) const { return 0.0f; }
    virtual bool IsJustPressed(int key) const { return false; }
    virtual bool IsJustPressed(const std::string& action) const { return false; }
    virtual bool IsJustReleased(int key) const { return false; }
    virtual bool IsJustReleased(const std::string& action) const { return false; }
    virtual bool IsPressed(int key) const { return false; }
    virtual bool IsPressed(const std::string& action) const { return false; }
    virtual bool IsReleased(int key) const { return true; }
    virtual bool IsReleased(const std::string& action) const { return true; }
};

}  // namespace Engine
