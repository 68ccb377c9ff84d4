/*
 * Turns prefab JSON into a tree of game objects in two passes. BuildNode walks the nodes from the
 * root down, creating each object or cloning a nested prefab, then applying its transform,
 * components, overrides and children. References met on the way are queued in fixups_ and resolved
 * by BuildAsset once the whole tree stands, because they may point to objects that come later.
 * Warn lets the build go on, while Fail marks the reader as failed and BuildAsset then destroys
 * what was built.
 */
#include "engine/scene/PrefabReader.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/math/ColorUtility.h"

namespace engine {

void PrefabReader::Warn(const std::string& message) const { Debug::LogWarning("prefab " + source_ + ": " + message); }

// Later faults of the same load stay silent. Nothing is thrown, so callers have to check failed_
// or the returned bool to stop early.
void PrefabReader::Fail(const std::string& message) {
    if (failed_) return;
    failed_ = true;
    Debug::LogError("prefab " + source_ + ": " + message);
}

GameObject* PrefabReader::BuildAsset(const Json& root, const std::string& source) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (!root.is_object()) {
        Debug::LogError("prefab " + source + ": the root is not an object");
        return nullptr;
    }
    PrefabReader reader(source);
    GameObject* go = nullptr;
    try {
        go = reader.BuildNode(root, nullptr, "", 0);
        reader.root_ = go;
        // Taken out of the reader first, so a reference queued while these run could not disturb
        // the loop. They capture the reader itself and must run before it goes out of scope.
        auto fixups = std::move(reader.fixups_);
        for (auto& f : fixups) f();
    } catch (const std::exception& e) {
        reader.Fail(std::string("unreadable: ") + e.what());
    }
    if (reader.failed_) {
        // After an exception go is still null, and only root_, set early by BuildNode, leads to
        // the partly built tree.
        if (GameObject* built = reader.root_ ? reader.root_ : go) engine->DestroyNow(built);
        return nullptr;
    }
    return go;
}

GameObject* PrefabReader::BuildLive(const Json& root, Transform* parent, const std::string& source) {
    GameObject* asset = BuildAsset(root, source);
    if (!asset) return nullptr;
    GameObject* live = Instantiate(asset, parent, false);
    // The asset is only the template of the live copy, so it can go, but not before Instantiate
    // has read it.
    Engine::Current()->DestroyNow(asset);
    return live;
}

// The caller does the type test and passes its result as ok. The key must be present in node,
// because the error message prints its value.
bool PrefabReader::CheckType(const Json& node, const char* key, bool ok, const std::string& where,
                             const char* expected) {
    if (ok) return true;
    Fail(where + "\"" + key + "\" must be " + expected + ", not " + JsonUtils::Dump(node[key]));
    return false;
}

GameObject* PrefabReader::BuildNode(const Json& node, Transform* parent, const std::string& where, int depth) {
    if (depth > JsonUtils::kMaxDepth) {
        Fail(where + "children nested too deep");
        return nullptr;
    }
    // These checks run before this node's object exists, so returning null leaves nothing of it to
    // undo.
    for (const char* key : {"prefab", "name", "tag"})
        if (node.contains(key) && !CheckType(node, key, node[key].is_string(), where, "a string")) return nullptr;
    if (node.contains("active") && !CheckType(node, "active", node["active"].is_boolean(), where, "true or false"))
        return nullptr;
    if (node.contains("layer") && !CheckType(node, "layer", node["layer"].is_number_integer(), where, "a whole number"))
        return nullptr;
    GameObject* go = nullptr;
    if (node.contains("prefab")) {
        const std::string path = node["prefab"].get<std::string>();
        // The nested prefab is loaded as a shared asset and cloned, so the changes below touch
        // this copy and not the cached tree. A missing one costs only this node: the parent goes
        // on with its next child.
        Ref<GameObject> nested = PrefabLibrary::Load(path);
        if (nested) go = Instantiator::CloneTree(nested.get(), parent, false, true);
        if (!go) {
            Warn("nested prefab \"" + path + "\" is missing");
            return nullptr;
        }
    } else {
        go = GameObject::CreateAsset("GameObject", parent);
    }
    // Set as soon as the root exists, so that BuildAsset can destroy the tree if something below
    // throws.
    if (root_ == nullptr && parent == nullptr) root_ = go;
    if (node.contains("name")) {
        go->name = node["name"].get<std::string>();
        go->transform()->name = go->name;
    }
    // For a child "ok" of the root "Panel", where is "Panel/" and here becomes "Panel/ok: ". The
    // checks above run before the name is known, so their messages carry only the parent's path.
    const std::string here = where + go->name + ": ";
    if (node.contains("active")) go->SetActive(node["active"].get<bool>());
    if (node.contains("tag")) go->tag = node["tag"].get<std::string>();
    if (node.contains("layer")) go->SetLayer(node["layer"].get<int>());
    // The transform comes first because it may be replaced by another type, and the children below
    // attach to go->transform().
    if (node.contains("transform") && !ReadTransform(go, node["transform"], here)) return go;
    if (node.contains("components")) ApplyComponents(go, node["components"]);
    // Overrides run after this node's components, which they can therefore change, but before its
    // own children exist, so their paths reach only objects that came with the nested prefab.
    if (node.contains("overrides")) ApplyOverrides(go, node["overrides"]);
    if (node.contains("children")) {
        if (!CheckType(node, "children", node["children"].is_array(), here, "a list")) return go;
        for (const Json& child : node["children"]) {
            if (!child.is_object()) {
                Warn("a child entry is not an object");
                continue;
            }
            BuildNode(child, go->transform(), where + go->name + "/", depth + 1);
            if (failed_) return go;
        }
    }
    return go;
}

bool PrefabReader::ReadTransform(GameObject* go, const Json& t, const std::string& where) {
    if (!t.is_object()) {
        Fail(where + "\"transform\" must be an object, not " + JsonUtils::Dump(t));
        return false;
    }
    std::string type = "Transform";
    if (t.contains("type")) {
        if (!CheckType(t, "type", t["type"].is_string(), where + "transform ", "a string")) return false;
        type = t["type"].get<std::string>();
    }
    const Transform& current = *go->transform();
    // Only a plain Transform is swapped for the named type. A cloned prefab that already has a
    // derived transform keeps it, and the fields are read into that one.
    if (type != "Transform" && typeid(current) == typeid(Transform)) {
        auto created = ComponentRegistry::Instance().Create(type);
        // The cast is tested before release, so an object of the wrong type still belongs to
        // created and is freed with it. An unknown type ends in the same warning.
        if (dynamic_cast<Transform*>(created.get()))
            go->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())));
        else
            Warn("transform type \"" + type + "\" is not a transform");
    }
    // Fetched again, because the transform may have just been replaced.
    ReadFields(*go->transform(), t);
    return true;
}

void PrefabReader::ReadFields(Component& component, const Json& fields) {
    if (const ComponentFields* declared = ComponentRegistry::Instance().FieldsOf(component))
        declared->Read(component, fields, *this);
}

void PrefabReader::ApplyComponents(GameObject* go, const Json& list) {
    if (!list.is_array()) {
        Warn("\"components\" of " + go->name + " is not a list");
        return;
    }
    for (const Json& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Warn("a component of " + go->name + " has no type");
            continue;
        }
        auto comp = ComponentRegistry::Instance().Create(c["type"].get<std::string>());
        if (!comp) {
            Warn("component type \"" + c["type"].get<std::string>() + "\" on " + go->name + " is unknown");
            continue;
        }
        comp->name = go->name;
        // Fields are read into the attached component, and skipped if AddComponent gives none.
        // Entries are added, not merged: on a cloned prefab they come on top of the components it
        // already has.
        if (Component* raw = go->AddComponent(std::move(comp))) ReadFields(*raw, c);
    }
}

void PrefabReader::ApplyOverrides(GameObject* go, const Json& list) {
    if (!list.is_array()) return;
    // Entries apply in order, so after one renames an object, later paths must use the new name.
    for (const Json& o : list) {
        if (!o.is_object()) continue;
        std::string path;
        if (o.contains("path") && o["path"].is_string()) path = o["path"].get<std::string>();
        // An empty path means the node's own object; Find would look for a child with an empty
        // name.
        Transform* t = path.empty() ? go->transform() : go->transform()->Find(path);
        if (!t) {
            Warn("override path \"" + path + "\" not found under " + go->name);
            continue;
        }
        GameObject* target = t->gameObject();
        if (o.contains("active") && o["active"].is_boolean()) target->SetActive(o["active"].get<bool>());
        if (o.contains("name") && o["name"].is_string()) target->name = o["name"].get<std::string>();
        if (o.contains("transform") && o["transform"].is_object()) ReadFields(*target->transform(), o["transform"]);
        if (o.contains("type") && o["type"].is_string()) {
            Component* c = ComponentRegistry::Instance().Find(target, o["type"].get<std::string>());
            if (!c) {
                Warn("override: no " + o["type"].get<std::string>() + " on " + target->name);
                continue;
            }
            // The component's fields stand beside "path" and "type" in the entry, so the whole
            // entry is passed. References in it are resolved from the root of the outer prefab,
            // not from the nested one.
            ReadFields(*c, o);
        }
        if (o.contains("components")) ApplyComponents(target, o["components"]);
    }
}

// Gives false when there is nothing to resolve. A null is accepted silently, and ReadRef then
// leaves the handle as it was. The plain string form leaves type empty, so FindRef chooses by the
// C++ type of the handle.
bool PrefabReader::ParseRef(const Json& j, std::string& path, std::string& type) const {
    if (j.is_null()) return false;
    if (j.is_string()) {
        path = j.get<std::string>();
        return true;
    }
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        path = j["ref"].get<std::string>();
        type = j.value("component", std::string());
        return true;
    }
    Warn("a reference is neither a path nor {\"ref\": path}");
    return false;
}

// FindRef uses this when the resolved object is not itself of the wanted type: a path to "ok" read
// into a Ref<Image> gives the first component of "ok" that casts to Image.
std::vector<Component*> PrefabReader::ComponentsOf(Object* o) {
    std::vector<Component*> out;
    if (auto* go = dynamic_cast<GameObject*>(o))
        for (const auto& c : go->components()) out.push_back(c.get());
    return out;
}

// Needs the finished tree, so it is called from the fixups. With path "ok" and type "Image" it
// finds the child "ok" of the root and then its Image; a null at either step becomes a warning in
// FindRef.
Object* PrefabReader::Resolve(const std::string& path, const std::string& type) const {
    if (!root_) return nullptr;
    Transform* t = path.empty() ? root_->transform() : root_->transform()->Find(path);
    if (!t) return nullptr;
    GameObject* go = t->gameObject();
    if (type.empty() || type == "GameObject") return go;
    // Gives the object's transform whatever its concrete type, so this name also works for a
    // derived one.
    if (type == "Transform") return go->transform();
    return ComponentRegistry::Instance().Find(go, type);
}

namespace {
// Missing or non-numeric elements take the default without a warning, so [1, 2] read as a Vector3
// gives (1, 2, 0).
float Num(const Json& j, size_t i, float def) {
    if (!j.is_array() || i >= j.size() || !j[i].is_number()) return def;
    return j[i].get<float>();
}
float Field(const Json& j, const char* k, float def) {
    if (!j.is_object() || !j.contains(k) || !j[k].is_number()) return def;
    return j[k].get<float>();
}
}  // namespace

Vector2 PrefabReader::ReadVector2(const Json& j) const {
    if (j.is_object()) return Vector2(Field(j, "x", 0), Field(j, "y", 0));
    return Vector2(Num(j, 0, 0), Num(j, 1, 0));
}
Vector3 PrefabReader::ReadVector3(const Json& j) const {
    if (j.is_object()) return Vector3(Field(j, "x", 0), Field(j, "y", 0), Field(j, "z", 0));
    return Vector3(Num(j, 0, 0), Num(j, 1, 0), Num(j, 2, 0));
}
Vector4 PrefabReader::ReadVector4(const Json& j) const {
    if (j.is_object()) return Vector4(Field(j, "x", 0), Field(j, "y", 0), Field(j, "z", 0), Field(j, "w", 0));
    return Vector4(Num(j, 0, 0), Num(j, 1, 0), Num(j, 2, 0), Num(j, 3, 0));
}
// Missing channels default to 1, not 0, so [0.5, 0, 0] is an opaque dark red. A value that is
// neither string, object nor list gives white.
Color PrefabReader::ReadColor(const Json& j) const {
    if (j.is_string()) {
        Color c = Color::white();
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), c)) Warn("bad colour " + j.get<std::string>());
        return c;
    }
    if (j.is_object()) return Color(Field(j, "r", 1), Field(j, "g", 1), Field(j, "b", 1), Field(j, "a", 1));
    return Color(Num(j, 0, 1), Num(j, 1, 1), Num(j, 2, 1), Num(j, 3, 1));
}
// The three numbers are angles, not quaternion components; a fourth one is ignored.
Quaternion PrefabReader::ReadRotation(const Json& j) const { return Quaternion::Euler(ReadVector3(j)); }

}  // namespace engine
