#pragma once
namespace App::GUI {
// Registers the panels, the panels manager, the shared widgets and the panel buttons with their designer data.
void RegisterPanelTypes();
}  // namespace App::GUI
