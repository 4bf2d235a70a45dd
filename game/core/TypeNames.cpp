#include "game/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/TypeRegistry.h"

namespace App {

std::string TypeDisplayName(std::type_index type) {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Instance().Find(type)) return info->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces make the log lines noisy and the class name is unique enough.
    size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace App
