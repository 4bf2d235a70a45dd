/*
 * Holds the tag strings in one place, so that code compares objects against a shared constant
 * instead of repeating the text. Each value has to match the tag in the project data character for
 * character, and nothing here checks that it does.
 */
#pragma once
// The tags the code recognises objects by; the tags themselves are project data.
namespace App {

// These are pointers to string literals, which live as long as the program, so they can be kept
// without copying. Using == on two of them compares addresses, not text.
struct Tags {
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Skeleton = "Skeleton";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* CrossHair = "CrossHair";
    static constexpr const char* VirtualTarget = "VirtualTarget";
    static constexpr const char* GunLoad = "GunLoad";
    static constexpr const char* Vehicle = "Vehicle";
    static constexpr const char* VehicleCollider = "VehicleCollider";
    static constexpr const char* Bicycle = "Bicycle";
    static constexpr const char* BicycleCollider = "BicycleCollider";
    static constexpr const char* Gyroboard = "Gyroboard";
    static constexpr const char* GyroboardCollider = "GyroboardCollider";
    static constexpr const char* HandleTrigger = "HandleTrigger";
    static constexpr const char* HeliGroundCollider = "HeliGroundCollider";
    static constexpr const char* Money = "Money";
    static constexpr const char* HealBox = "HealBox";
    static constexpr const char* Armor = "Armor";
    // The value is lower case although the constant is not; the value is what counts in a
    // comparison.
    static constexpr const char* Coin = "coin";
    static constexpr const char* HospitalSpawnPosition = "HospitalSpawnPosition";
    static constexpr const char* PoliceSpawnPosition = "PoliceSpawnPosition";
    static constexpr const char* PlayerInitPosition = "PlayerInitPosition";
    static constexpr const char* GUI = "gui";
    static constexpr const char* MusicPlayer = "MusicPlayer";
    static constexpr const char* RagdollPart = "RagdollPart";
    static constexpr const char* Lamp = "Lamp";
};

}  // namespace App
