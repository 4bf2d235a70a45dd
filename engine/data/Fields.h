/*
 * Converts designer values between JSON and C++ members, with the codec chosen from the member's
 * type at compile time. Registering a field wraps a pointer to member in type-erased read and
 * write functions, so loading code can fill an object without knowing its type. Codecs for vectors
 * and self-describing structs call those of their elements and prefix an inner error with its
 * index or key, building a path to the bad value. Object references are not resolved while
 * reading: they queue their lookup on the LoadContext, so the destination and the context must
 * stay in place until that work has run.
 */
#pragma once
// How designer field values are read from JSON. Supported field types: bool, integers, float, double,
// std::string, enums (as integers), Vec2/Vec3/Vec4 (arrays; a colour may also be "#RRGGBB" or "#RRGGBBAA"),
// Quat (Euler degrees [x, y, z] or [x, y, z, w]), std::vector of any of these, Ref<T> to an object, a
// transform, a component or an interface ({"path": "../Hand"} or just the path string; null for none),
// TemplateRef ({"template": "id"} or the id string), AssetRef<T> ({"asset": "id"} or the id string), and
// plain structs that describe themselves:
//
//   struct GunEntry { std::string name; int price;
//       static void Describe(StructFields<GunEntry>& f) { f.Field("name", &GunEntry::name).Field("price", &GunEntry::price); } };
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/DataAsset.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TemplateRef.h"

namespace Engine {

using json = nlohmann::json;

template <class S>
class StructFields;

// There is no general definition, so registering a member of an unsupported type fails to compile.
// The second parameter lets a specialisation switch on through enable_if for a whole family, such
// as integers or enums.
template <class T, class = void>
struct FieldCodec;

// Data-asset lookup used by AssetRef fields (defined in AssetDatabase.cpp).
std::shared_ptr<Object> LoadDataAssetForField(LoadContext& ctx, const std::string& id, std::string& error);

namespace detail {
// Satisfied when T::Describe can be called with a StructFields<T>&. This alone selects the struct
// codec; no base class or registration is needed.
template <class T>
concept Describable = requires(StructFields<T>& f) { T::Describe(f); };
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class U>
struct IsAssetRef<AssetRef<U>> : std::true_type {};
bool ReadFloats(const json& v, float* out, int n, std::string& error);
// An integer, or a float with no fraction, that fits 64 bits.
bool ReadWholeNumber(const json& v, int64_t& out, std::string& error);
// "number 1e+39 is out of range (-3.40282e+38..3.40282e+38)"
std::string OutOfRange(const json& v, double lo, double hi);
bool ReadColor(const json& v, Vec4& out, std::string& error);
const char* JsonTypeName(const json& v);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(const json& v, bool& out, LoadContext&, std::string& e) {
        // Numbers are not converted, so 0 and 1 are refused. The comma form sets the message and
        // returns false in one statement, here and in the codecs below.
        if (!v.is_boolean()) return e = std::string("expected a boolean, got ") + detail::JsonTypeName(v), false;
        out = v.get<bool>();
        return true;
    }
    static json Write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const json& v, T& out, LoadContext&, std::string& e) {
        // Read as 64 bits first, then narrowed only if the value fits T: 300 for a uint8_t gives
        // "number 300 is out of range (0..255)" instead of wrapping to 44. Values above the
        // int64_t maximum are refused even for a uint64_t field.
        int64_t value = 0;
        if (!detail::ReadWholeNumber(v, value, e)) return false;
        if (!std::in_range<T>(value))
            return e = detail::OutOfRange(v, static_cast<double>(std::numeric_limits<T>::min()),
                                          static_cast<double>(std::numeric_limits<T>::max())),
                   false;
        out = static_cast<T>(value);
        return true;
    }
    static json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const json& v, T& out, LoadContext&, std::string& e) {
        if (!v.is_number()) return e = std::string("expected a number, got ") + detail::JsonTypeName(v), false;
        const double d = v.get<double>();
        // Tested as a double before narrowing: 1e39 is a valid double but too large for a float,
        // so a float field refuses it while a double field takes it.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return e = detail::OutOfRange(v, -static_cast<double>(std::numeric_limits<T>::max()),
                                          static_cast<double>(std::numeric_limits<T>::max())),
                   false;
        out = static_cast<T>(d);
        return true;
    }
    static json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const json& v, T& out, LoadContext&, std::string& e) {
        using U = std::underlying_type_t<T>;
        // Stricter than the integer codec: 2.0 is refused here, though an integer field would read
        // it as 2.
        if (!v.is_number_integer()) return e = std::string("expected an integer (enum), got ") + detail::JsonTypeName(v), false;
        int64_t value = 0;
        if (!detail::ReadWholeNumber(v, value, e)) return false;
        // Only the range of the underlying type is checked, so a number that matches no enumerator
        // still gets through, and code that switches on the field can meet it.
        if (!std::in_range<U>(value))
            return e = detail::OutOfRange(v, static_cast<double>(std::numeric_limits<U>::min()),
                                          static_cast<double>(std::numeric_limits<U>::max())),
                   false;
        out = static_cast<T>(static_cast<U>(value));
        return true;
    }
    static json Write(const T& v) { return static_cast<int64_t>(v); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const json& v, std::string& out, LoadContext&, std::string& e) {
        if (!v.is_string()) return e = std::string("expected a string, got ") + detail::JsonTypeName(v), false;
        out = v.get<std::string>();
        return true;
    }
    static json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    // Filled through the address of x, which relies on the components lying next to each other as
    // floats. The other vector codecs do the same.
    static bool Read(const json& v, Vec2& out, LoadContext&, std::string& e) { return detail::ReadFloats(v, &out.x, 2, e); }
    static json Write(const Vec2& v) { return json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(const json& v, Vec3& out, LoadContext&, std::string& e) { return detail::ReadFloats(v, &out.x, 3, e); }
    static json Write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
    static bool Read(const json& v, Vec4& out, LoadContext&, std::string& e) { return detail::ReadColor(v, out, e); }
    static json Write(const Vec4& v) { return json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<Quat> {
    static bool Read(const json& v, Quat& out, LoadContext&, std::string& e) {
        float f[4] = {0, 0, 0, 1};
        if (v.is_array() && v.size() == 4) {
            if (!detail::ReadFloats(v, f, 4, e)) return false;
            // Summed as doubles because the square of a large float, up to about 1.2e77, would
            // overflow a float.
            const double lengthSquared = static_cast<double>(f[0]) * f[0] + static_cast<double>(f[1]) * f[1] +
                                         static_cast<double>(f[2]) * f[2] + static_cast<double>(f[3]) * f[3];
            if (!(lengthSquared > 1e-12) || !std::isfinite(lengthSquared))
                return e = "a rotation quaternion needs a length between 1e-6 and 1e19", false;
            // Scales to unit length: [0, 0, 0, 2] has a squared length of 4, so inv is 0.5 and w
            // becomes 1. The JSON order is x, y, z, w, but the constructor takes w first.
            const float inv = static_cast<float>(1.0 / std::sqrt(lengthSquared));
            out = Quat(f[3] * inv, f[0] * inv, f[1] * inv, f[2] * inv);
            return true;
        }
        // Anything but a four-element array is read as three angles, so a wrong length is reported
        // as "expected an array of 3 numbers".
        if (!detail::ReadFloats(v, f, 3, e)) return false;
        out = Math::Euler(f[0], f[1], f[2]);
        return true;
    }
    // The result is three Euler angles even when the value was read from four numbers, so a round
    // trip can change the form and the last digits.
    static json Write(const Quat& q) {
        Vec3 e = Math::EulerAngles(q);
        return json::array({e.x, e.y, e.z});
    }
};

template <>
struct FieldCodec<TemplateRef> {
    // Stores the id only; whether such a template exists is not checked here, so a misspelt id
    // passes this step.
    static bool Read(const json& v, TemplateRef& out, LoadContext&, std::string& e) {
        if (v.is_null()) return out.id.clear(), true;
        if (v.is_string()) return out.id = v.get<std::string>(), true;
        if (v.is_object() && v.contains("template") && v["template"].is_string())
            return out.id = v["template"].get<std::string>(), true;
        return e = "expected {\"template\": id}", false;
    }
    static json Write(const TemplateRef& v) { return json{{"template", v.id}}; }
};

template <class U>
struct FieldCodec<AssetRef<U>> {
    static bool Read(const json& v, AssetRef<U>& out, LoadContext& ctx, std::string& e) {
        if (v.is_null()) return out.asset.reset(), true;
        std::string id;
        if (v.is_string()) id = v.get<std::string>();
        else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) id = v["asset"].get<std::string>();
        else return e = "expected {\"asset\": id}", false;
        // Loads the asset at once, unlike an object reference. If the lookup fails, out keeps its
        // earlier asset; if the type does not match, the cast leaves it empty.
        auto obj = LoadDataAssetForField(ctx, id, e);
        if (!obj) return false;
        out.asset = std::dynamic_pointer_cast<U>(obj);
        if (!out.asset) return e = "data asset '" + id + "' has the wrong type", false;
        return true;
    }
    // Saves just the id, not the content, and needs U to offer AssetId, as DataAsset does.
    static json Write(const AssetRef<U>& v) {
        return v.asset ? json{{"asset", v.asset->AssetId()}} : json(nullptr);
    }
};

template <class U>
struct FieldCodec<Ref<U>> {
    static bool Read(const json& v, Ref<U>& out, LoadContext& ctx, std::string& e) {
        // Cleared first so that null, a malformed value or a lookup that fails later leaves no old
        // target behind.
        out.Reset();
        if (v.is_null()) return true;
        std::string path;
        if (v.is_string()) path = v.get<std::string>();
        else if (v.is_object() && v.contains("path") && v["path"].is_string()) path = v["path"].get<std::string>();
        else return e = "expected a reference {\"path\": ...}", false;
        // The current object and its path are copied now, since the context may describe another
        // object by the time the lookup runs.
        GameObject* from = ctx.current;
        Ref<GameObject> fromRef(from);
        std::string objectPath = ctx.objectPath;
        // These are plain pointers, so out must not move and the context must outlive its queue. A
        // struct or vector element holding this Ref must not be relocated before the deferred
        // calls have run.
        Ref<U>* target = &out;
        LoadContext* c = &ctx;
        // Everything in the file exists only after it is fully built.
        ctx.Defer([c, target, fromRef, path, objectPath] {
            GameObject* go = c->ResolvePath(fromRef.Get(), path);
            // The path captured at read time is put in place around the Error calls, then the
            // previous one is restored so that other deferred work does not inherit it.
            std::string saved = c->objectPath;
            c->objectPath = objectPath;
            if (!go) {
                // Read has already returned true by now, so a bad reference cannot fail the field:
                // it is reported through the context and the Ref stays null.
                c->Error("", "dangling reference '" + path + "'");
            } else if constexpr (std::is_same_v<U, GameObject>) {
                target->Reset(go);
            } else if constexpr (std::is_same_v<U, Transform>) {
                target->Reset(&go->GetTransform());
            } else {
                U* comp = go->GetComponent<U>();
                if (!comp) c->Error("", "reference '" + path + "' has no component of the expected type");
                target->Reset(comp);
            }
            c->objectPath = saved;
        });
        return true;
    }
    // Writes the target's full path, not the relative one that may have been read. For an
    // interface type, the dynamic_cast finds the component behind it, and through that the object.
    static json Write(const Ref<U>& v) {
        U* p = v.Get();
        if (!p) return nullptr;
        if constexpr (std::is_same_v<U, GameObject>) return json{{"path", p->FullPath()}};
        else if constexpr (std::is_base_of_v<Component, U>) return json{{"path", p->GetGameObject().FullPath()}};
        else {
            if (auto* c = dynamic_cast<Component*>(p)) return json{{"path", c->GetGameObject().FullPath()}};
            return true;
        }
    }
};

template <class U, class A>
struct FieldCodec<std::vector<U, A>> {
    static bool Read(const json& v, std::vector<U, A>& out, LoadContext& ctx, std::string& e) {
        if (!v.is_array()) return e = std::string("expected an array, got ") + detail::JsonTypeName(v), false;
        // Clearing first gives each element a fresh default value, so a struct entry that omits a
        // field does not inherit it from the old list.
        out.clear();
        out.resize(v.size());  // sized once, so deferred references into elements stay valid
        for (size_t i = 0; i < v.size(); ++i) {
            std::string inner;
            if (!FieldCodec<U>::Read(v[i], out[i], ctx, inner)) {
                // Prefixes join up level by level: a text price in the second entry of a GunEntry
                // list gives "[1]: price: expected an integer, got string".
                e = "[" + std::to_string(i) + "]: " + inner;
                return false;
            }
        }
        return true;
    }
    static json Write(const std::vector<U, A>& v) {
        json a = json::array();
        for (auto& x : v) a.push_back(FieldCodec<U>::Write(x));
        return a;
    }
};

template <class S>
class StructFields {
public:
    struct Entry {
        std::string name;
        std::function<bool(S&, const json&, LoadContext&, std::string&)> read;
        std::function<json(const S&)> write;
    };
    // M is deduced from the member pointer and fixes the codec. The lambdas hold the pointer to
    // member and no object, so one list serves all instances of S. Returning *this allows chained
    // calls.
    template <class M>
    StructFields& Field(const std::string& name, M S::*member) {
        entries.push_back({name,
                           [member](S& s, const json& v, LoadContext& ctx, std::string& e) {
                               return FieldCodec<M>::Read(v, s.*member, ctx, e);
                           },
                           [member](const S& s) { return FieldCodec<M>::Write(s.*member); }});
        return *this;
    }
    std::vector<Entry> entries;
};

template <class S>
struct FieldCodec<S, std::enable_if_t<detail::Describable<S>>> {
    // Describe runs once per struct type, on first use, and later reads and writes share its list.
    static const StructFields<S>& Fields() {
        static const StructFields<S> fields = [] {
            StructFields<S> f;
            S::Describe(f);
            return f;
        }();
        return fields;
    }
    static bool Read(const json& v, S& out, LoadContext& ctx, std::string& e) {
        if (!v.is_object()) return e = std::string("expected an object, got ") + detail::JsonTypeName(v), false;
        const auto& fields = Fields();
        // Walks the JSON keys, not the field list: a field absent from the file keeps the value
        // out already had, while a key without a matching field is an error, which catches
        // misspellings. This json type keeps its keys sorted, so fields are read in key order, not
        // in the order Describe gives them.
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool found = false;
            for (auto& f : fields.entries) {
                if (f.name != it.key()) continue;
                found = true;
                std::string inner;
                if (!f.read(out, it.value(), ctx, inner)) {
                    e = it.key() + ": " + inner;
                    return false;
                }
            }
            if (!found) return e = "unknown field '" + it.key() + "'", false;
        }
        return true;
    }
    // Fields still at their defaults are written too.
    static json Write(const S& s) {
        json o = json::object();
        for (auto& f : Fields().entries) o[f.name] = f.write(s);
        return o;
    }
};

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::Field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    // The static_cast is unchecked, so these functions must only be given an object that really is
    // a T. The member pointer is copied into the lambda and stays usable after the builder is
    // gone.
    f.read = [member](Object& o, const json& v, LoadContext& ctx, std::string& e) {
        return FieldCodec<M>::Read(v, static_cast<T&>(o).*member, ctx, e);
    };
    f.write = [member](const Object& o) { return FieldCodec<M>::Write(static_cast<const T&>(o).*member); };
    info.fields.push_back(std::move(f));
    return *this;
}

}  // namespace Engine
