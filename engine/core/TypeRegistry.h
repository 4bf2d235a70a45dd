#pragma once
// Registry of component and data-asset types: name, factory, execution order, designer fields and methods that
// can be called by name (messages, timed calls, animation events). A type declares all of this once:
//
//   registry.Register<Health>("Health").Base<Behaviour>().Order(-50)
//       .Field("maxHealth", &Health::maxHealth)
//       .Method("ApplyDamage", &Health::ApplyDamageMessage);
//
// Registration is explicit (a RegisterXxxTypes() function per module), never by static initialisers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class LoadContext;

struct MethodArg {
    enum class Kind { None, Number, Text } kind = Kind::None;
    float number = 0.0f;
    std::string text;
    static MethodArg None() { return {}; }
    static MethodArg Number(float v) { return {Kind::Number, v, {}}; }
    static MethodArg Text(std::string s) { return {Kind::Text, 0.0f, std::move(s)}; }
};

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the field of `object`; false with `error` set on a bad value.
    std::function<bool(Object& object, const nlohmann::json& value, LoadContext& ctx, std::string& error)> read;
    // Writes the field's current value (for state hashes and the debug overlay).
    std::function<nlohmann::json(const Object& object)> write;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::type_index base = std::type_index(typeid(void));
    std::function<std::shared_ptr<Object>()> factory;
    int executionOrder = 0;
    bool hasOrder = false;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Object&, const MethodArg&)>> methods;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    // The process-wide registry (type descriptions, not game state).
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(const std::string& name);

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::string NameOf(std::type_index type) const;
    int ExecutionOrderOf(std::type_index type) const;  // inherited from the nearest registered base with one
    // Field by name along the base chain.
    const FieldInfo* FindField(std::type_index type, const std::string& field) const;
    std::vector<const FieldInfo*> AllFields(std::type_index type) const;
    // Calls a registered method of the object's dynamic type (or a base); false when it has none.
    bool Call(Object& object, const std::string& method, const MethodArg& arg) const;
    bool HasMethod(std::type_index type, const std::string& method) const;

    TypeInfo& Entry(std::type_index type, const std::string& name);

private:
    std::map<std::string, std::type_index> byName;
    std::map<std::type_index, TypeInfo> byType;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class B>
    TypeBuilder& Base() {
        info.base = std::type_index(typeid(B));
        return *this;
    }
    TypeBuilder& Order(int order) {
        info.executionOrder = order;
        info.hasOrder = true;
        return *this;
    }
    TypeBuilder& Abstract() {
        info.factory = nullptr;
        return *this;
    }
    // Defined in engine/data/Fields.h, which knows how to read each field type from JSON.
    template <class M>
    TypeBuilder& Field(const std::string& name, M T::*member);

    TypeBuilder& Method(const std::string& name, void (T::*fn)()) {
        info.methods[name] = [fn](Object& o, const MethodArg&) { (static_cast<T&>(o).*fn)(); };
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*fn)(float)) {
        info.methods[name] = [fn](Object& o, const MethodArg& a) {
            (static_cast<T&>(o).*fn)(a.kind == MethodArg::Kind::Number ? a.number : 0.0f);
        };
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*fn)(int)) {
        info.methods[name] = [fn](Object& o, const MethodArg& a) {
            (static_cast<T&>(o).*fn)(a.kind == MethodArg::Kind::Number ? static_cast<int>(a.number) : 0);
        };
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (T::*fn)(const std::string&)) {
        info.methods[name] = [fn](Object& o, const MethodArg& a) { (static_cast<T&>(o).*fn)(a.text); };
        return *this;
    }
    // Any callable taking (T&, const MethodArg&).
    TypeBuilder& MethodFn(const std::string& name, std::function<void(T&, const MethodArg&)> fn) {
        info.methods[name] = [fn](Object& o, const MethodArg& a) { fn(static_cast<T&>(o), a); };
        return *this;
    }

private:
    TypeInfo& info;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register(const std::string& name) {
    TypeInfo& info = Entry(std::type_index(typeid(T)), name);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = [] {
            auto made = std::make_shared<T>();
            if constexpr (std::is_base_of_v<Behaviour, T>) {
                made->contactCallbacks = ContactCallbacksOf<T>();
                made->frameCallbacks = FrameCallbacksOf<T>();
            }
            return std::static_pointer_cast<Object>(made);
        };
    }
    return TypeBuilder<T>(info);
}

}  // namespace Engine
