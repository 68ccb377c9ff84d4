#include "engine/scene/PrefabReader.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/math/ColorUtility.h"

namespace engine {

void PrefabReader::Warn(const std::string& message) const { Debug::LogWarning("prefab " + source_ + ": " + message); }

GameObject* PrefabReader::BuildAsset(const Json& root, const std::string& source) {
    if (!Engine::Current()) return nullptr;
    if (!root.is_object()) {
        Debug::LogError("prefab " + source + ": the root is not an object");
        return nullptr;
    }
    PrefabReader reader(source);
    GameObject* go = reader.BuildNode(root, nullptr);
    reader.root_ = go;
    auto fixups = std::move(reader.fixups_);
    for (auto& f : fixups) f();
    return go;
}

GameObject* PrefabReader::BuildLive(const Json& root, Transform* parent, const std::string& source) {
    GameObject* asset = BuildAsset(root, source);
    if (!asset) return nullptr;
    GameObject* live = Instantiate(asset, parent, false);
    Engine::Current()->DestroyNow(asset);
    return live;
}

GameObject* PrefabReader::CreateAssetNode(const std::string& name, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* go = owned.get();
    go->prefabAsset_ = true;
    go->scene_ = engine->assetScene();
    engine->AdoptGameObject(std::move(owned));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    return go;
}

GameObject* PrefabReader::BuildNode(const Json& node, Transform* parent) {
    GameObject* go = nullptr;
    if (node.contains("prefab") && node["prefab"].is_string()) {
        Ref<GameObject> nested = PrefabLibrary::Load(node["prefab"].get<std::string>());
        if (nested) go = Instantiator::CloneTree(nested.get(), parent, false, true);
        if (!go) {
            Warn("nested prefab \"" + node["prefab"].get<std::string>() + "\" is missing");
            return nullptr;
        }
        if (root_ == nullptr && parent == nullptr) root_ = go;
    } else {
        go = CreateAssetNode(node.value("name", std::string("GameObject")), parent);
        if (root_ == nullptr && parent == nullptr) root_ = go;
    }
    if (node.contains("name") && node["name"].is_string()) {
        go->name = node["name"].get<std::string>();
        go->transform_->name = go->name;
    }
    if (node.contains("active")) go->activeSelf_ = node["active"].is_boolean() ? node["active"].get<bool>() : true;
    if (node.contains("tag") && node["tag"].is_string()) go->tag = node["tag"].get<std::string>();
    if (node.contains("layer") && node["layer"].is_number_integer()) go->SetLayer(node["layer"].get<int>());
    if (node.contains("transform") && node["transform"].is_object()) {
        const Json& t = node["transform"];
        std::string type = t.value("type", std::string("Transform"));
        if (type != "Transform" && typeid(*go->transform_) == typeid(Transform)) {
            auto created = ComponentRegistry::Instance().Create(type);
            auto* tt = dynamic_cast<Transform*>(created.get());
            if (tt) {
                created.release();
                go->SwapTransform(std::unique_ptr<Transform>(tt));
            } else {
                Warn("transform type \"" + type + "\" is not a transform");
            }
        }
        go->transform_->Deserialize(t, *this);
    }
    if (node.contains("components")) ApplyComponents(go, node["components"]);
    if (node.contains("overrides")) ApplyOverrides(go, node["overrides"]);
    if (node.contains("children") && node["children"].is_array())
        for (const Json& child : node["children"]) {
            if (!child.is_object()) {
                Warn("a child entry is not an object");
                continue;
            }
            BuildNode(child, go->transform_);
        }
    return go;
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
        Component* raw = comp.get();
        raw->gameObject_ = go;
        raw->name = go->name;
        go->components_.push_back(std::move(comp));
        try {
            raw->Deserialize(c, *this);
        } catch (const std::exception& e) {
            Warn("fields of " + c["type"].get<std::string>() + " on " + go->name + " are malformed: " + e.what());
        }
    }
}

void PrefabReader::ApplyOverrides(GameObject* go, const Json& list) {
    if (!list.is_array()) return;
    for (const Json& o : list) {
        if (!o.is_object()) continue;
        std::string path = o.value("path", std::string());
        Transform* t = path.empty() ? go->transform_ : go->transform_->Find(path);
        if (!t) {
            Warn("override path \"" + path + "\" not found under " + go->name);
            continue;
        }
        GameObject* target = t->gameObject();
        if (o.contains("active") && o["active"].is_boolean()) target->activeSelf_ = o["active"].get<bool>();
        if (o.contains("name") && o["name"].is_string()) target->name = o["name"].get<std::string>();
        if (o.contains("transform") && o["transform"].is_object()) target->transform_->Deserialize(o["transform"], *this);
        if (o.contains("type") && o["type"].is_string()) {
            Component* c = ComponentRegistry::Instance().Find(target, o["type"].get<std::string>());
            if (!c) {
                Warn("override: no " + o["type"].get<std::string>() + " on " + target->name);
                continue;
            }
            try {
                c->Deserialize(o, *this);
            } catch (const std::exception& e) {
                Warn(std::string("override fields are malformed: ") + e.what());
            }
        }
        if (o.contains("components")) ApplyComponents(target, o["components"]);
    }
}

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

std::vector<Component*> PrefabReader::ComponentsOf(Object* o) {
    std::vector<Component*> out;
    if (auto* go = dynamic_cast<GameObject*>(o))
        for (const auto& c : go->components()) out.push_back(c.get());
    return out;
}

Object* PrefabReader::Resolve(const std::string& path, const std::string& type) const {
    if (!root_) return nullptr;
    Transform* t = path.empty() ? root_->transform() : root_->transform()->Find(path);
    if (!t) return nullptr;
    GameObject* go = t->gameObject();
    if (type.empty() || type == "GameObject") return go;
    if (type == "Transform") return go->transform();
    return ComponentRegistry::Instance().Find(go, type);
}

namespace {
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
Color PrefabReader::ReadColor(const Json& j) const {
    if (j.is_string()) {
        Color c = Color::white();
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), c)) Warn("bad colour " + j.get<std::string>());
        return c;
    }
    if (j.is_object()) return Color(Field(j, "r", 1), Field(j, "g", 1), Field(j, "b", 1), Field(j, "a", 1));
    return Color(Num(j, 0, 1), Num(j, 1, 1), Num(j, 2, 1), Num(j, 3, 1));
}
Quaternion PrefabReader::ReadRotation(const Json& j) const { return Quaternion::Euler(ReadVector3(j)); }

}  // namespace engine
