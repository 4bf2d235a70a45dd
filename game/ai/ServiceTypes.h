#pragma once
// Registers the city services' AI: the ambulance's duty and its paramedic's.
namespace App::AI {

void RegisterServiceTypes();

}  // namespace App::AI
