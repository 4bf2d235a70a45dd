#pragma once
// What the game asks of the application around the world (world.Slot<Application>()): to quit, and to keep the
// screen from sleeping. The app reads both after every frame: a quit request ends the run after the frame in
// which it was made (the store is committed and the report written as on any other exit); a window keeps the
// screen on once asked to (SDL's own default on the desktop). Headless runs honour the quit request too.
namespace Engine {

class World;

struct Application {
    bool quitRequested = false;
    bool keepScreenOn = false;

    static void Quit(World& world);
    static bool QuitRequested(World& world);
    static void SetKeepScreenOn(World& world, bool value);
};

}  // namespace Engine
