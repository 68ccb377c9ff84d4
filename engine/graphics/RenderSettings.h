/*
 * Keeps one process-wide set of fog, ambient and sky values, read and changed through static
 * calls. The getters and setters go through state(), so a change is seen by the next read
 * anywhere. Setters store what they are given without range checks, and nothing here draws or
 * notifies: code that uses the values has to read them again.
 */
#pragma once
#include <memory>

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's environment: linear fog, ambient light and the sky behind
// everything (a three-colour gradient, or a skybox material whose main
// texture or "_Tex" is drawn as the sky when set).
class RenderSettings {
public:
    // The member initialisers are the defaults that Reset returns to. fogDensity and the sky
    // colours have no getters here and are read through state().
    struct State {
        bool fog = false;
        FogMode fogMode = FogMode::Linear;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        float fogDensity = 0.01f;
        Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
        Color skyTopColor{0.30f, 0.55f, 0.90f, 1.0f};
        Color skyHorizonColor{0.80f, 0.88f, 0.95f, 1.0f};
        Color skyBottomColor{0.45f, 0.45f, 0.45f, 1.0f};
        std::shared_ptr<Material> skybox;
    };
    static State& state();

    static bool fog() { return state().fog; }
    static void SetFog(bool on) { state().fog = on; }
    static Color fogColor() { return state().fogColor; }
    static void SetFogColor(const Color& c) { state().fogColor = c; }
    static float fogStartDistance() { return state().fogStartDistance; }
    static void SetFogStartDistance(float d) { state().fogStartDistance = d; }
    static float fogEndDistance() { return state().fogEndDistance; }
    static void SetFogEndDistance(float d) { state().fogEndDistance = d; }
    static FogMode fogMode() { return state().fogMode; }
    static void SetFogMode(FogMode m) { state().fogMode = m; }
    static Color ambientLight() { return state().ambientLight; }
    static void SetAmbientLight(const Color& c) { state().ambientLight = c; }
    static std::shared_ptr<Material> skybox() { return state().skybox; }
    static void SetSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
    static void SetSkyGradient(const Color& top, const Color& horizon, const Color& bottom);

    // Assigns over the existing object, so references from state() stay valid, and lets go of the
    // skybox material.
    static void Reset() { state() = State{}; }
};

}  // namespace engine
