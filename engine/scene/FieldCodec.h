#pragma once
// How one serialised field value is read from a prefab and written as text.
// FieldCodec<M>::Read returns false when the JSON value does not fit (the
// caller logs it and leaves the member alone); Text gives the value as the
// object dump shows it. Areas add codecs for their own value types by
// specialising FieldCodec (or use ComponentDecl::Custom for one-off fields).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Asset.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Ref.h"

namespace engine {

// Names of an enum's values, in the enum's order: a prefab writes the name
// ("Sliced") or the position in this table.
template <class E>
using EnumNames = std::vector<std::pair<const char*, E>>;

template <class M, class Enable = void>
struct FieldCodec;

template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, PrefabReader&) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static std::string Text(const bool& v, const FieldText&) { return v ? "true" : "false"; }
};

template <class N>
struct FieldCodec<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static bool Read(const Json& j, N& out, PrefabReader&) {
        if (!j.is_number()) return false;
        if constexpr (std::is_integral_v<N>) {
            const double d = j.get<double>();
            // Out of range would be undefined behaviour in the conversion.
            if (!(d >= static_cast<double>(std::numeric_limits<N>::lowest()) &&
                  d <= static_cast<double>(std::numeric_limits<N>::max())))
                return false;
            out = static_cast<N>(d);
        } else {
            out = static_cast<N>(j.get<double>());
        }
        return true;
    }
    static std::string Text(const N& v, const FieldText&) {
        return FieldText::Number(static_cast<double>(v));
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, PrefabReader&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static std::string Text(const std::string& v, const FieldText&) { return FieldText::Quoted(v); }
};

// Vectors are [x, y, ...] or {"x": .., "y": ..}; missing parts are 0.
template <>
struct FieldCodec<Vector2> {
    static bool Read(const Json& j, Vector2& out, PrefabReader& r) {
        if (!FieldText::IsVectorJson(j)) return false;
        out = r.ReadVector2(j);
        return true;
    }
    static std::string Text(const Vector2& v, const FieldText&) { return FieldText::Tuple({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const Json& j, Vector3& out, PrefabReader& r) {
        if (!FieldText::IsVectorJson(j)) return false;
        out = r.ReadVector3(j);
        return true;
    }
    static std::string Text(const Vector3& v, const FieldText&) { return FieldText::Tuple({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vector4> {
    static bool Read(const Json& j, Vector4& out, PrefabReader& r) {
        if (!FieldText::IsVectorJson(j)) return false;
        out = r.ReadVector4(j);
        return true;
    }
    static std::string Text(const Vector4& v, const FieldText&) {
        return FieldText::Tuple({v.x, v.y, v.z, v.w});
    }
};
// Rectangles are [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static bool Read(const Json& j, Rect& out, PrefabReader& r) {
        if (!FieldText::IsVectorJson(j)) return false;
        const Vector4 v = r.ReadVector4(j);
        out = Rect(v.x, v.y, v.z, v.w);
        return true;
    }
    static std::string Text(const Rect& v, const FieldText&) {
        return FieldText::Tuple({v.x, v.y, v.width, v.height});
    }
};
// Rotations are Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Json& j, Quaternion& out, PrefabReader& r) {
        if (!FieldText::IsVectorJson(j)) return false;
        out = r.ReadRotation(j);
        return true;
    }
    static std::string Text(const Quaternion& q, const FieldText&) {
        const Vector3 e = q.eulerAngles();
        return FieldText::Tuple({e.x, e.y, e.z});
    }
};
// Colours are "#RRGGBB(AA)", [r, g, b, a] or {"r": .., ...}.
template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, PrefabReader& r) {
        if (!j.is_string() && !FieldText::IsVectorJson(j)) return false;
        out = r.ReadColor(j);
        return true;
    }
    static std::string Text(const Color& c, const FieldText&) { return FieldText::ColorText(c); }
};

// References to objects of the same prefab: "child/path" or
// {"ref": "child/path", "component": "Image"}; resolved once the tree is built.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& out, PrefabReader& r) {
        if (!j.is_string() && !j.is_object()) return false;
        r.ReadRef(j, out);
        return true;
    }
    static std::string Text(const Ref<T>& v, const FieldText& t) {
        return t.Reference(FieldText::AsObject(v.get()));
    }
};
template <class T>
struct FieldCodec<std::vector<Ref<T>>> {
    static bool Read(const Json& j, std::vector<Ref<T>>& out, PrefabReader& r) {
        if (!j.is_array()) return false;
        r.ReadRefList(j, out);
        return true;
    }
    static std::string Text(const std::vector<Ref<T>>& v, const FieldText& t) {
        std::vector<std::string> parts;
        for (const Ref<T>& e : v) parts.push_back(t.Reference(FieldText::AsObject(e.get())));
        return FieldText::List(parts);
    }
};

// Lists of plain values: [v, v, ...]; an element that does not fit fails the whole list.
template <class V>
struct FieldCodec<std::vector<V>, std::enable_if_t<!std::is_same_v<V, bool> && !IsRef<V>::value>> {
    static bool Read(const Json& j, std::vector<V>& out, PrefabReader& r) {
        if (!j.is_array()) return false;
        std::vector<V> read(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<V>::Read(j[i], read[i], r)) return false;
        out = std::move(read);
        return true;
    }
    static std::string Text(const std::vector<V>& v, const FieldText& t) {
        std::vector<std::string> parts;
        for (const V& e : v) parts.push_back(FieldCodec<V>::Text(e, t));
        return FieldText::List(parts);
    }
};

// Loaded assets held by a component (sprites, fonts, clips...): written as
// their resource path; `load` finds the asset by path.
template <class A>
struct AssetCodec {
    using Loader = std::function<std::shared_ptr<A>(const std::string&)>;
    static bool Read(const Json& j, std::shared_ptr<A>& out, PrefabReader& r, Loader load) {
        if (!j.is_string()) return false;
        const std::string path = j.get<std::string>();
        out = load(path);
        if (!out && !path.empty()) r.Warn("\"" + path + "\" not found");
        return true;
    }
    static std::string Text(const std::shared_ptr<A>& v, const FieldText&) {
        if (!v) return "null";
        if constexpr (std::is_base_of_v<Asset, A>)
            return FieldText::Quoted(v->path);
        else
            return "(set)";
    }
};

// Enums through their names table.
template <class E>
struct EnumCodec {
    static bool Read(const Json& j, E& out, const EnumNames<E>& names) {
        if (j.is_number_integer()) {
            const auto i = j.get<std::int64_t>();
            if (i >= 0 && static_cast<size_t>(i) < names.size()) {
                out = names[static_cast<size_t>(i)].second;
                return true;
            }
        } else if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (const auto& [name, value] : names)
                if (s == name) {
                    out = value;
                    return true;
                }
        }
        return false;
    }
    static std::string Text(const E& v, const EnumNames<E>& names) {
        for (const auto& [name, value] : names)
            if (value == v) return name;
        return std::to_string(static_cast<long long>(v));
    }
};

}  // namespace engine
