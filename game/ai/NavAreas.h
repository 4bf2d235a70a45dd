#pragma once
// The navigation areas of the city the game tells apart (bit n of an area mask = area n). Pedestrians belong on
// the walkable area (pavements, squares); the roads are walkable too but cost more, so paths cross them only
// where they must.
namespace App::AI {

struct NavAreas {
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    static constexpr int Road = 3;

    static constexpr int WalkableMask = 1 << Walkable;
    static constexpr int AllAreas = -1;
};

}  // namespace App::AI
