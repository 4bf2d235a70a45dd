#pragma once
// Registers the core, health and save-tree component and data-asset types.
namespace App {
void RegisterCoreGameTypes();
}
