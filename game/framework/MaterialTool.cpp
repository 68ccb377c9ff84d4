/*
 * Reads, sets and fades the colours of the materials on a group of renderers. Colours travel as
 * rows, with row r for renderer r and column k for its material k, so reading and fading must walk
 * the materials in the same order, which MaterialsOf gives them. ChangeColorAsync starts the fade
 * as a coroutine of its owner and keeps the handle in a static map, which lets a later call stop
 * the earlier fade.
 */
#include "framework/MaterialTool.h"

#include <algorithm>
#include <map>

#include "engine/graphics/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Time.h"

namespace {

const char* ColorProperty(const engine::Material& m) {
    if (m.HasProperty("_Color")) return "_Color";
    if (m.HasProperty("_TintColor")) return "_TintColor";
    return nullptr;
}

// The renderer's materials; the first is its own copy, so the change stays
// on this object.
std::vector<engine::Material*> MaterialsOf(engine::MeshRenderer* renderer) {
    std::vector<engine::Material*> out;
    if (!renderer || renderer->sharedMaterials.empty()) return out;
    out.push_back(renderer->material());
    for (size_t i = 1; i < renderer->sharedMaterials.size(); ++i) out.push_back(renderer->sharedMaterials[i].get());
    return out;
}

// Running fades by owner.
std::map<const engine::Object*, std::pair<engine::Ref<engine::MonoBehaviour>, engine::CoroutineHandle>>& Fades() {
    static std::map<const engine::Object*, std::pair<engine::Ref<engine::MonoBehaviour>, engine::CoroutineHandle>> fades;
    return fades;
}

}  // namespace

void MaterialTool::ChangeToOneColor(const Renderers& renderers, const engine::Color& color) {
    for (const auto& r : renderers)
        for (engine::Material* m : MaterialsOf(r.get()))
            if (const char* property = m ? ColorProperty(*m) : nullptr) m->SetColor(property, color);
}

MaterialTool::Colors MaterialTool::GetRenderersColors(const Renderers& renderers) {
    Colors colors;
    for (const auto& r : renderers) {
        // Added even for a renderer that is gone, so later rows keep their index.
        std::vector<engine::Color>& row = colors.emplace_back();
        for (engine::Material* m : MaterialsOf(r.get())) {
            const char* property = m ? ColorProperty(*m) : nullptr;
            // The placeholder holds the column; without it the colours after it would shift to the
            // wrong material.
            row.push_back(property ? m->GetColor(property) : engine::Color(0, 0, 0, 0));
        }
    }
    return colors;
}

void MaterialTool::ChangeColorAsync(engine::MonoBehaviour* owner, const Renderers& renderers, Colors newColors,
                                    float duration) {
    if (!owner) return;
    auto& fades = Fades();
    // Entries are keyed by address, so those of destroyed owners go first, before a new object at
    // the same address could match one.
    std::erase_if(fades, [](const auto& entry) { return !entry.second.first; });
    if (auto it = fades.find(owner); it != fades.end()) owner->StopCoroutine(it->second.second);
    fades[owner] = {engine::Ref<engine::MonoBehaviour>(owner),
                    owner->StartCoroutine(LerpChangeColorAsyncE(renderers, std::move(newColors), duration))};
}

engine::Coroutine MaterialTool::LerpChangeColorAsyncE(Renderers renderers, Colors newColors, float duration) {
    float timer = 0.0f;
    // Read when the routine starts running, so a fade that replaces another begins at the colours
    // reached so far.
    const Colors origin = GetRenderersColors(renderers);
    while (timer < duration) {
        timer += engine::Time::deltaTime();
        // With a duration of 0.2 s, a timer of 0.05 gives 0.25; an overshoot to 0.25 gives 1.25,
        // clamped to 1 so the last step lands on the target.
        const float t = std::clamp(duration > 0.0f ? timer / duration : 1.0f, 0.0f, 1.0f);
        for (size_t r = 0; r < renderers.size() && r < newColors.size() && r < origin.size(); ++r) {
            // Fetched again on each pass, because the renderer may have gone since the last frame.
            const std::vector<engine::Material*> materials = MaterialsOf(renderers[r].get());
            for (size_t k = 0; k < materials.size() && k < newColors[r].size() && k < origin[r].size(); ++k) {
                engine::Material* m = materials[k];
                const char* property = m ? ColorProperty(*m) : nullptr;
                if (!property) continue;
                const engine::Color& a = origin[r][k];
                const engine::Color& b = newColors[r][k];
                m->SetColor(property, engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                    a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t));
            }
        }
        co_await engine::NextFrame();
    }
}
