#pragma once
// Which title of the product family a build is; the save tree and quest rewards depend on it.
namespace App {

enum class GameTitle : int { Unspecified = 0, Boulevard = 1, Corvid = 2, Tandem = 3, Nimbus = 4 };

}  // namespace App
