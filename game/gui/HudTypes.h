#pragma once
namespace App::GUI {
// Registers the heads-up display's components.
void RegisterHudTypes();
}  // namespace App::GUI
