/*
 * Finds what a connector stands for among its own object's components and reads its number from
 * that object's name.
 */
#include "game/vehicles/traffic/NodeConnector.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/WaysControl.h"

namespace App::Vehicles {

void NodeConnector::Awake() {
    waysControl.Reset(GetComponent<WaysControl>());
    node.Reset(GetComponent<Node>());
}

int NodeConnector::Number() const {
    const std::string& name = Name();
    int value = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The parse must use up the whole name: "12" gives 12, "2a" gives 0.
    return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

}  // namespace App::Vehicles
