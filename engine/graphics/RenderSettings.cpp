/*
 * Keeps the single State behind RenderSettings, built on the first state() call, and sets its
 * three sky colours together.
 */
#include "engine/graphics/RenderSettings.h"

namespace engine {

RenderSettings::State& RenderSettings::state() {
    static State s;
    return s;
}

void RenderSettings::SetSkyGradient(const Color& top, const Color& horizon, const Color& bottom) {
    State& s = state();
    s.skyTopColor = top;
    s.skyHorizonColor = horizon;
    s.skyBottomColor = bottom;
}

}  // namespace engine
