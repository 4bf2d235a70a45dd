#pragma once
// Readable type names for log lines: the registered name when the type is registered, else the unqualified
// C++ class name.
#include <string>
#include <typeindex>

namespace App {

std::string TypeDisplayName(std::type_index type);

template <class T>
std::string TypeDisplayName() {
    return TypeDisplayName(std::type_index(typeid(T)));
}

}  // namespace App
