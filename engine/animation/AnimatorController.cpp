/*
 * Builds an AnimatorController from JSON. RegisterLoader installs a file loader that parses the
 * text and hands it to FromJson, which reads the parameters itself and gives each layer to Reader;
 * Layer then uses Motion and Transition, and Transition uses Condition. A faulty state, transition
 * or parameter is left out and the rest still loads, while a document that is not an object or
 * ends up without layers gives null. Names of target states are turned into indices along the way,
 * which ties them to the order of the states in their layer.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetLoaders.h"

namespace engine {
namespace {

struct Reader {
    std::string source;
    void Error(const std::string& m) const { Debug::LogError("Animator controller " + source + ": " + m); }

    // A state or blend child whose clip is missing is still created, with a null clip, so users of
    // AnimatorMotion have to check for null. A value that is not a string also gives null, but
    // without a log entry.
    std::shared_ptr<AnimationClip> Clip(const Json& j) const {
        if (!j.is_string()) return nullptr;
        auto clip = AnimationClip::Load(j.get<std::string>());
        if (!clip) Error("clip \"" + j.get<std::string>() + "\" is missing");
        return clip;
    }

    AnimatorMotion Motion(const Json& s) const {
        AnimatorMotion m;
        if (s.contains("clip")) m.clip = Clip(s["clip"]);
        if (s.contains("blendTree") && s["blendTree"].is_object()) {
            const Json& bt = s["blendTree"];
            m.blendParameter = bt.value("parameter", std::string());
            if (bt.contains("children") && bt["children"].is_array())
                for (const Json& c : bt["children"]) {
                    if (!c.is_object()) continue;
                    AnimatorMotion::Child child;
                    child.clip = Clip(c.value("clip", Json()));
                    child.threshold = c.value("threshold", 0.0f);
                    child.timeScale = c.value("timeScale", 1.0f);
                    m.children.push_back(std::move(child));
                }
            // Puts children with neighbouring thresholds next to each other: 5, 0, 2 in the file
            // becomes 0, 2, 5. The sort is stable, so equal thresholds keep the file's order.
            std::stable_sort(m.children.begin(), m.children.end(),
                             [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
            if (m.blendParameter.empty()) Error("a blend tree has no parameter");
        }
        return m;
    }

    // Fills `out` before the mode is known to be valid, so the caller must drop it when this
    // returns false. A condition without a mode counts as If.
    bool Condition(const Json& c, AnimatorCondition& out) const {
        static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string()) return false;
        out.parameter = c["parameter"].get<std::string>();
        out.threshold = c.value("threshold", 0.0f);
        const std::string mode = c.value("mode", std::string("If"));
        for (const auto& [name, m] : kModes)
            if (mode == name) {
                out.mode = m;
                return true;
            }
        Error("unknown condition mode \"" + mode + "\"");
        return false;
    }

    bool Transition(const Json& t, const AnimatorLayer& layer, AnimatorTransition& out) const {
        if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) return (Error("a transition has no \"to\""), false);
        // The name is looked up in this one layer, so a transition cannot lead into another layer,
        // and its target must already be in `layer`.
        out.destination = layer.FindState(t["to"].get<std::string>());
        if (out.destination < 0) return (Error("transition to unknown state \"" + t["to"].get<std::string>() + "\""), false);
        if (t.contains("conditions") && t["conditions"].is_array())
            for (const Json& c : t["conditions"]) {
                AnimatorCondition cond;
                if (Condition(c, cond)) out.conditions.push_back(std::move(cond));
            }
        out.hasExitTime = t.value("hasExitTime", false);
        out.exitTime = t.value("exitTime", 1.0f);
        // A negative duration is raised to 0; a missing one becomes 0.25.
        out.duration = std::max(0.0f, t.value("duration", 0.25f));
        out.hasFixedDuration = t.value("fixedDuration", true);
        out.offset = t.value("offset", 0.0f);
        out.canTransitionToSelf = t.value("canTransitionToSelf", true);
        return true;
    }

    void Layer(const Json& l, AnimatorLayer& out) const {
        out.name = l.value("name", std::string("Base Layer"));
        out.defaultWeight = l.value("weight", 1.0f);
        out.ikPass = l.value("ikPass", false);
        // Has to live as long as the reference below, which refers to it when the layer has no
        // list of states.
        const Json empty = Json::array();
        const Json& states = l.contains("states") && l["states"].is_array() ? l["states"] : empty;
        for (const Json& s : states) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Error("a state of " + out.name + " has no name");
                continue;
            }
            AnimatorState st;
            st.name = s["name"].get<std::string>();
            st.nameHash = AnimatorHash::Of(st.name);
            // State "drive" in "Base Layer" is hashed as "drive" and as "Base Layer.drive", the
            // two ids Animator::FindState accepts.
            st.fullPathHash = AnimatorHash::Of(out.name + "." + st.name);
            st.motion = Motion(s);
            st.speed = s.value("speed", 1.0f);
            st.speedParameter = s.value("speedParameter", std::string());
            const AnimationClip* clip = st.motion.clip ? st.motion.clip.get()
                                        : st.motion.children.empty() ? nullptr : st.motion.children[0].clip.get();
            // Without an explicit setting the clip decides, or for a blend tree the child with the
            // lowest threshold, as Motion has sorted them. No clip means no loop.
            st.loop = s.value("loop", clip ? clip->isLooping() : false);
            out.states.push_back(std::move(st));
        }
        // Transitions name states, so they are read once every state exists.
        size_t index = 0;
        for (const Json& s : states) {
            // Must skip exactly what the first pass skipped, since index counts only the states
            // that were kept: with a nameless entry between A and B, B is states[1], not
            // states[2].
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            AnimatorState& st = out.states[index++];
            if (!s.contains("transitions") || !s["transitions"].is_array()) continue;
            for (const Json& t : s["transitions"]) {
                AnimatorTransition tr;
                if (Transition(t, out, tr)) st.transitions.push_back(std::move(tr));
            }
        }
        if (l.contains("anyState") && l["anyState"].is_array())
            for (const Json& t : l["anyState"]) {
                AnimatorTransition tr;
                if (Transition(t, out, tr)) out.anyStateTransitions.push_back(std::move(tr));
            }
        // An unknown name gives -1 from FindState, which max turns into the first state.
        out.defaultState = l.contains("defaultState") && l["defaultState"].is_string()
                               ? std::max(0, out.FindState(l["defaultState"].get<std::string>()))
                               : 0;
    }
};

}  // namespace

// With duplicate names the first state wins, so transitions cannot reach the later one.
int AnimatorLayer::FindState(const std::string& n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, const std::string& source) {
    Reader r{source};
    if (!doc.is_object()) {
        r.Error("not a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    // Animator writes this path back out as its "controller" field, so it has to be the one the
    // asset is loaded by.
    c->path = source;
    c->name = doc.value("name", source);
    if (doc.contains("parameters") && doc["parameters"].is_array())
        for (const Json& p : doc["parameters"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                r.Error("a parameter has no name");
                continue;
            }
            AnimatorParameter ap;
            ap.name = p["name"].get<std::string>();
            ap.nameHash = AnimatorHash::Of(ap.name);
            const std::string type = p.value("type", std::string("float"));
            if (type == "float") {
                ap.type = AnimatorParameterType::Float;
                ap.defaultFloat = p.value("default", 0.0f);
            } else if (type == "int") {
                ap.type = AnimatorParameterType::Int;
                ap.defaultInt = p.value("default", 0);
            } else if (type == "bool") {
                ap.type = AnimatorParameterType::Bool;
                ap.defaultBool = p.value("default", false);
            } else if (type == "trigger") {
                ap.type = AnimatorParameterType::Trigger;
            } else {
                r.Error("parameter \"" + ap.name + "\" has unknown type \"" + type + "\"");
                continue;
            }
            c->parameters.push_back(std::move(ap));
        }
    if (doc.contains("layers") && doc["layers"].is_array())
        for (const Json& l : doc["layers"]) {
            // Entries that are not objects take up no index, so the layers after them move down by
            // one.
            if (!l.is_object()) continue;
            AnimatorLayer layer;
            r.Layer(l, layer);
            c->layers.push_back(std::move(layer));
        }
    if (c->layers.empty()) {
        r.Error("no layers");
        return nullptr;
    }
    return c;
}

void AnimatorController::RegisterLoader() {
    // The static initialiser runs once however often this is called, which lets Animator call it
    // before every load.
    static const bool done = [] {
        AssetLoaders::Instance().Register<AnimatorController>(
            {".controller.json", ".controller"},
            [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                auto text = AssetPaths::ReadText(file);
                if (!text) return nullptr;
                // Covers FromJson as well as the parse, so an exception from either ends as a log
                // entry and a null asset.
                try {
                    return FromJson(Json::parse(*text), path);
                } catch (const std::exception& e) {
                    Debug::LogError("Animator controller " + path + " is not valid JSON: " + e.what());
                    return nullptr;
                }
            });
        return true;
    }();
    (void)done;
}

}  // namespace engine
