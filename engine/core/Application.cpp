/*
 * Records requests as flags in the world's Application slot; the calls themselves stop nothing,
 * and none here withdraws a quit.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace Engine {

void Application::Quit(World& world) { world.Slot<Application>().quitRequested = true; }

bool Application::QuitRequested(World& world) { return world.Slot<Application>().quitRequested; }

void Application::SetKeepScreenOn(World& world, bool value) { world.Slot<Application>().keepScreenOn = value; }

}  // namespace Engine
