#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/ComponentFields.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// The one declaration of a component type: its registered name and its
// serialised fields. Each type writes it once, in its static Declare:
//
//   void Light::Declare(ComponentDecl<Light>& d) {
//       d.Name("Light").Base<Behaviour>();
//       d.Enum("lightType", &Light::type, kLightTypes);
//       d.Field("color", &Light::color).Field("intensity", &Light::intensity);
//   }
//
// and its area registers it with ComponentRegistry::Register<Light>(). Fields
// are read in declaration order; base fields come first.
template <class T>
class ComponentDecl : public ComponentFields {
public:
    ComponentDecl& Name(std::string name) {
        name_ = std::move(name);
        return *this;
    }

    // The fields B declares (B is a base class of T).
    template <class B>
    ComponentDecl& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class");
        ComponentDecl<B> base;
        B::Declare(base);
        for (auto& f : base.fields_) fields_.push_back(std::move(f));
        for (auto& a : base.afterRead_) afterRead_.push_back(std::move(a));
        return *this;
    }

    // A member read, copied and dumped through its FieldCodec.
    template <class C, class M>
    ComponentDecl& Field(const char* key, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to the component");
        static_assert(!std::is_enum_v<M>, "Field: enums are declared with Enum and a names table");
        ComponentField f;
        f.key = key;
        f.read = [member](Component& c, const Json& j, PrefabReader& r) {
            return FieldCodec<M>::Read(j, Self(c).*member, r);
        };
        f.text = [member](const Component& c, const FieldText& t) {
            return FieldCodec<M>::Text(Self(c).*member, t);
        };
        if constexpr (std::is_copy_assignable_v<M>)
            f.copy = [member](Component& to, const Component& from) {
                Self(to).*member = Self(from).*member;
            };
        fields_.push_back(std::move(f));
        return *this;
    }

    // A member of a member struct: Field("limits.min", &HingeJoint::limits, &JointLimits::min).
    template <class C, class S, class M>
    ComponentDecl& Field(const char* key, S C::*outer, M S::*inner) {
        return Property(
            key, [outer, inner](const T& t) { return (t.*outer).*inner; },
            [outer, inner](T& t, const M& v) { (t.*outer).*inner = v; });
    }

    // An enum member, written by name (or by its position in `names`).
    template <class C, class E>
    ComponentDecl& Enum(const char* key, E C::*member, const EnumNames<E>& names) {
        return EnumProperty(
            key, [member](const T& t) { return t.*member; }, [member](T& t, E v) { t.*member = v; }, names);
    }

    // A value reached through a getter and a setter (members with side
    // effects or private state). `get(const T&)` and `set(T&, value)` may be
    // member function pointers or lambdas.
    template <class G, class S>
    ComponentDecl& Property(const char* key, G get, S set) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        ComponentField f;
        f.key = key;
        f.read = [get, set](Component& c, const Json& j, PrefabReader& r) {
            V v = std::invoke(get, std::as_const(Self(c)));
            if (!FieldCodec<V>::Read(j, v, r)) return false;
            std::invoke(set, Self(c), v);
            return true;
        };
        f.text = [get](const Component& c, const FieldText& t) {
            return FieldCodec<V>::Text(std::invoke(get, Self(c)), t);
        };
        f.copy = [get, set](Component& to, const Component& from) {
            std::invoke(set, Self(to), std::invoke(get, Self(from)));
        };
        fields_.push_back(std::move(f));
        return *this;
    }

    template <class G, class S, class E>
    ComponentDecl& EnumProperty(const char* key, G get, S set, const EnumNames<E>& names) {
        auto table = std::make_shared<const EnumNames<E>>(names);
        ComponentField f;
        f.key = key;
        f.read = [get, set, table](Component& c, const Json& j, PrefabReader&) {
            E v = std::invoke(get, std::as_const(Self(c)));
            if (!EnumCodec<E>::Read(j, v, *table)) return false;
            std::invoke(set, Self(c), v);
            return true;
        };
        f.text = [get, table](const Component& c, const FieldText&) {
            return EnumCodec<E>::Text(std::invoke(get, Self(c)), *table);
        };
        f.copy = [get, set](Component& to, const Component& from) {
            std::invoke(set, Self(to), std::invoke(get, Self(from)));
        };
        fields_.push_back(std::move(f));
        return *this;
    }

    // A loaded asset written as its resource path; `load` finds it.
    template <class C, class A>
    ComponentDecl& Asset(const char* key, std::shared_ptr<A> C::*member,
                         typename AssetCodec<A>::Loader load) {
        ComponentField f;
        f.key = key;
        f.read = [member, load](Component& c, const Json& j, PrefabReader& r) {
            return AssetCodec<A>::Read(j, Self(c).*member, r, load);
        };
        f.text = [member](const Component& c, const FieldText& t) {
            return AssetCodec<A>::Text(Self(c).*member, t);
        };
        f.copy = [member](Component& to, const Component& from) { Self(to).*member = Self(from).*member; };
        fields_.push_back(std::move(f));
        return *this;
    }

    // A field with its own reading (a shape no codec covers). Without `text`
    // it is not dumped; it is never copied field by field. An empty key
    // hands `read` the component's whole entry (values spread over several keys).
    ComponentDecl& Custom(const char* key, std::function<bool(T&, const Json&, PrefabReader&)> read,
                          std::function<std::string(const T&, const FieldText&)> text = {}) {
        ComponentField f;
        f.key = key;
        f.read = [read](Component& c, const Json& j, PrefabReader& r) { return read(Self(c), j, r); };
        if (text) f.text = [text](const Component& c, const FieldText& t) { return text(Self(c), t); };
        fields_.push_back(std::move(f));
        return *this;
    }

    // A second key read like the declared `key` (an older spelling); not dumped.
    ComponentDecl& Alias(const char* alias, const std::string& key) {
        for (const ComponentField& f : fields_)
            if (f.key == key) {
                ComponentField a;
                a.key = alias;
                a.read = f.read;
                fields_.push_back(std::move(a));
                break;
            }
        return *this;
    }

    // Runs after every read of the component's fields (a prefab entry or an override).
    ComponentDecl& AfterRead(std::function<void(T&)> after) {
        afterRead_.push_back([after](Component& c) { after(Self(c)); });
        return *this;
    }

private:
    template <class>
    friend class ComponentDecl;
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }
};

}  // namespace engine
