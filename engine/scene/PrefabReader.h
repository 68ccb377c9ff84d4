#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// Builds object trees from the prefab format:
//   { "name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//     "transform": { "type": "RectTransform", "position": [0,0,0], ... },
//     "components": [ { "type": "Image", "color": "#FFFFFFFF", ... } ],
//     "children": [ { ... }, { "prefab": "UI/Prefabs/Common/Button", "name": "ok",
//                              "overrides": [ { "path": "label", "type": "Text", "text": "OK" } ] } ] }
// Component fields are read as each type declares them (ComponentDecl). References to
// objects of the same tree are written { "ref": "child/path", "component": "Image" }
// with the path relative to the prefab's root ("" is the root itself).
class PrefabReader {
public:
    // Builds the tree as a prefab asset (no callbacks run; instantiate it to use it).
    // A malformed tree (a name that is not a string, a bad transform type, nesting
    // deeper than the JSON depth cap) is logged as one error naming the file and
    // the field, and gives null. A field value of the wrong type is only warned
    // about; the field keeps its default.
    static GameObject* BuildAsset(const Json& root, const std::string& source);
    // Builds and instantiates at once (tests, generated layouts).
    static GameObject* BuildLive(const Json& root, Transform* parent, const std::string& source);

    Vector2 ReadVector2(const Json& j) const;
    Vector3 ReadVector3(const Json& j) const;
    Vector4 ReadVector4(const Json& j) const;
    Color ReadColor(const Json& j) const;
    Quaternion ReadRotation(const Json& j) const;  // Euler degrees

    template <class T>
    void ReadRef(const Json& j, Ref<T>& out) {
        Ref<T>* slot = &out;
        std::string path;
        std::string type;
        if (!ParseRef(j, path, type)) return;
        fixups_.push_back([this, slot, path, type] { slot->Reset(FindRef<T>(path, type)); });
    }
    template <class T>
    void ReadRefList(const Json& j, std::vector<Ref<T>>& out) {
        if (!j.is_array()) return;
        out.assign(j.size(), Ref<T>());
        // Resolved by index: the list may be read again (an override) and
        // grow, moving its elements.
        std::vector<Ref<T>>* list = &out;
        for (size_t i = 0; i < j.size(); ++i) {
            std::string path;
            std::string type;
            if (!ParseRef(j[i], path, type)) continue;
            fixups_.push_back([this, list, i, path, type] {
                T* found = FindRef<T>(path, type);
                if (i < list->size()) (*list)[i].Reset(found);
            });
        }
    }

    const std::string& source() const { return source_; }
    // The components of `o` when it is a game object (empty otherwise).
    static std::vector<Component*> ComponentsOf(Object* o);
    void Warn(const std::string& message) const;

private:
    explicit PrefabReader(std::string source) : source_(std::move(source)) {}
    // `where` names the node in errors ("Panel/ok: "); `depth` counts the nesting.
    GameObject* BuildNode(const Json& node, Transform* parent, const std::string& where, int depth);
    bool ReadTransform(GameObject* go, const Json& transform, const std::string& where);
    void ReadFields(Component& component, const Json& fields);
    // A fault that makes the whole prefab unusable: logged once, the load gives nothing.
    void Fail(const std::string& message);
    bool CheckType(const Json& node, const char* key, bool ok, const std::string& where, const char* expected);
    void ApplyComponents(GameObject* go, const Json& list);
    void ApplyOverrides(GameObject* go, const Json& list);
    bool ParseRef(const Json& j, std::string& path, std::string& type) const;
    Object* Resolve(const std::string& path, const std::string& type) const;
    template <class T>
    T* FindRef(const std::string& path, const std::string& type) {
        Object* o = Resolve(path, type);
        T* found = o ? dynamic_cast<T*>(o) : nullptr;
        if (!found && o)
            for (Component* c : ComponentsOf(o))
                if ((found = dynamic_cast<T*>(c))) break;
        if (!found) Warn("reference \"" + path + "\" (" + type + ") not found");
        return found;
    }

    std::string source_;
    GameObject* root_ = nullptr;
    bool failed_ = false;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace engine
