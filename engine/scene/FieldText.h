#pragma once
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;

// Text forms of field values for the object dump. References are written as
// paths relative to the dumped tree's root, so a dump reads the same for
// every copy of a tree.
class FieldText {
public:
    explicit FieldText(const GameObject* root = nullptr) : root_(root) {}

    // "null"; "<root>" or "child/path" for a game object, with ":Type" for a
    // component or transform; "(outside)" for an object not in the tree.
    std::string Reference(const Object* target) const;

    template <class T>
    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return p;
        else
            return dynamic_cast<const Object*>(p);
    }

    // Six significant digits, no trailing zeros: 1, 0.5, 1e+10.
    static std::string Number(double v);
    static std::string Quoted(const std::string& s);
    static std::string Tuple(std::initializer_list<float> parts);
    static std::string List(const std::vector<std::string>& parts);
    static std::string ColorText(const Color& c);
    // An array or an object: the shapes vectors and colours are written in.
    static bool IsVectorJson(const Json& j) { return j.is_array() || j.is_object(); }

private:
    std::string PathOf(const GameObject* go) const;
    const GameObject* root_;
};

}  // namespace engine
