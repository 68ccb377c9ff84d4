/*
 * Turns a curve texture into two global shader values that bend the road. Append loads the texture
 * and starts the controller through Init; LateUpdate then samples at the object's z and publishes
 * the result. The scale of z to texture is provisional until FollowTrackLength has seen the
 * track's segments loaded.
 */
#include "world/CurvedMapController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Texture2D.h"
#include "world/GameWorldMap.h"

namespace {
constexpr const char* kBendX = "_Global_WorldCurved_X";
constexpr const char* kBendZ = "_Global_WorldCurved_Z";
}  // namespace

void CurvedMapController::Declare(engine::ComponentDecl<CurvedMapController>& d) {
    d.Name("CurvedMapController").Base<engine::MonoBehaviour>().Field("sampleFactor", &CurvedMapController::sampleFactor);
}

CurvedMapController* CurvedMapController::Append(engine::GameObject* node, const std::string& curvedMap, float mapLength) {
    if (!node || curvedMap.empty()) return nullptr;
    // Loading comes before AddComponent, so a missing texture leaves the node unchanged.
    auto tex = engine::Resources::Load<engine::Texture2D>(curvedMap);
    if (!tex) return nullptr;
    auto* controller = node->AddComponent<CurvedMapController>();
    controller->Init(std::move(tex), mapLength);
    return controller;
}

void CurvedMapController::Init(std::shared_ptr<engine::Texture2D> tex2d, float mapLength) {
    sampleFactor = SampleFactorFor(mapLength);
    curvedMapTex = std::move(tex2d);
    // Past the finish the road goes on; so does the curve, from its start.
    if (curvedMapTex) curvedMapTex->wrapMode = engine::TextureWrapMode::Repeat;
    globalWorldCurvedX_ID = engine::Shader::PropertyToID(kBendX);
    globalWorldCurvedZ_ID = engine::Shader::PropertyToID(kBendZ);
    selfTrans = transform();
    // The track is searched for only here, so it must already exist for its length to be taken
    // over.
    mTrack = engine::FindObjectOfType<GameWorldMap>();
    mTrackLengthApplied = false;
}

// A length of 500 gives 0.002, so z 250 samples the middle of the texture. Lengths below 1,
// including the 0 of an unloaded track, count as 1, which avoids a division by zero.
float CurvedMapController::SampleFactorFor(float mapLength) { return 1.0f / std::max(mapLength, 1.0f); }

engine::Vector2 CurvedMapController::SampleBend(const engine::Texture2D& tex, float z, float factor) {
    const engine::Color c = tex.GetPixelBilinear(0.5f, z * factor);
    // A red value of 0.75 becomes a sideways bend of 0.25, and 0.25 becomes -0.25.
    return {c.r - 0.5f, c.g - 0.5f};
}

void CurvedMapController::FollowTrackLength() {
    if (mTrackLengthApplied) return;
    const GameWorldMap* track = mTrack.get();
    if (!track) {
        mTrackLengthApplied = true;  // no track to wait for: the given length stands
        return;
    }
    // Leaves the flag unset, so the next frame asks again and the factor from Init serves until
    // then.
    if (!track->mapSegmentsLoaded()) return;
    sampleFactor = SampleFactorFor(track->mapLength);
    mTrackLengthApplied = true;
}

void CurvedMapController::LateUpdate() {
    if (!curvedMapTex || !selfTrans) return;
    // Runs before sampling so that a newly known length takes effect in the same frame.
    FollowTrackLength();
    const engine::Vector2 bend = SampleBend(*curvedMapTex, selfTrans->position().z, sampleFactor);
    engine::Shader::SetGlobalFloat(globalWorldCurvedX_ID, bend.x);
    // The vertical bend is the vector's y but belongs to the global whose name ends in Z.
    engine::Shader::SetGlobalFloat(globalWorldCurvedZ_ID, bend.y);
}
