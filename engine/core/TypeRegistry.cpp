/*
 * Stores one description per type, indexed by type and by name, and answers lookups by walking
 * from a type to its registered bases. The nearest declaration wins for execution order, fields
 * and methods, so a derived type overrides its base. A walk ends at the first base without an
 * entry, which is how the default base, void, stops it.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;  // type descriptions only
    return registry;
}

TypeInfo& TypeRegistry::Entry(std::type_index type, const std::string& name) {
    auto existing = byName.find(name);
    if (existing != byName.end() && existing->second != type)
        Log::Error("Type name '" + name + "' is registered twice for different types.");
    // On a name clash the later registration takes over the name, while the earlier type can still
    // be found by its type index.
    byName.insert_or_assign(name, type);
    // Registering a type again reuses its entry. Map nodes stay put as others are added, so the
    // builder can hold on to this reference.
    TypeInfo& info = byType[type];
    info.name = name;
    info.type = type;
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName.find(name);
    if (it == byName.end()) return nullptr;
    return Find(it->second);
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : &it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (const TypeInfo* info = Find(type)) return info->name;
    std::string n = type.name();
    // Strip the mangling digits of a plain class name as a readable fallback.
    size_t i = 0;
    while (i < n.size() && (n[i] == 'N' || (n[i] >= '0' && n[i] <= '9'))) ++i;
    // For example, "6Health" becomes "Health". A name made up wholly of skipped characters is
    // returned unchanged.
    return i < n.size() ? n.substr(i) : n;
}

int TypeRegistry::ExecutionOrderOf(std::type_index type) const {
    for (const TypeInfo* info = Find(type); info; info = Find(info->base))
        if (info->hasOrder) return info->executionOrder;
    return 0;
}

const FieldInfo* TypeRegistry::FindField(std::type_index type, const std::string& field) const {
    for (const TypeInfo* info = Find(type); info; info = Find(info->base))
        for (auto& f : info->fields)
            if (f.name == field) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeRegistry::AllFields(std::type_index type) const {
    std::vector<const FieldInfo*> out;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* info = Find(type); info; info = Find(info->base)) chain.push_back(info);
    // Walks the chain backwards so base fields come before derived ones. A name declared at both
    // levels appears twice.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

bool TypeRegistry::Call(Object& object, const std::string& method, const MethodArg& arg) const {
    // The search starts at the dynamic type, so a call through a base reference still finds the
    // derived method.
    for (const TypeInfo* info = Find(std::type_index(typeid(object))); info; info = Find(info->base)) {
        auto it = info->methods.find(method);
        if (it != info->methods.end()) {
            it->second(object, arg);
            return true;
        }
    }
    return false;
}

bool TypeRegistry::HasMethod(std::type_index type, const std::string& method) const {
    for (const TypeInfo* info = Find(type); info; info = Find(info->base))
        if (info->methods.count(method)) return true;
    return false;
}

}  // namespace Engine
