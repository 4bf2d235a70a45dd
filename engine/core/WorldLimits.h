#pragma once
// How far data may reach. The engine works in 32-bit floats: 100 km from the origin a position still resolves
// to 8 mm and physics, navigation and the camera behave; much further out they do not, and sizes derived from
// positions (the navigation grid) stop fitting in memory. Loaders refuse data beyond these limits.
namespace Engine::WorldLimits {

inline constexpr float MaxCoordinate = 100000.0f;  // metres from the origin, along each axis
inline constexpr float MaxScale = 10000.0f;        // local scale along each axis, either sign
inline constexpr int MaxHierarchyDepth = 64;       // objects inside objects, through templates too

}  // namespace Engine::WorldLimits
