#pragma once
namespace App::GUI {
// Registers the panels, the panels manager, the shared widgets, the panel buttons, the pause switch and the music
// player with their designer data.
void RegisterPanelTypes();
}  // namespace App::GUI
