#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

// The swing trail of a melee weapon: a ribbon between the blade's base and
// tip over the last `_lifeTime` seconds, kept in the rider's space so that
// it rides along with the rider.
class MeleeWeaponTrail : public engine::MonoBehaviour {
public:
    struct Point {
        float timeCreated = 0.0f;
        engine::Vector3 basePosition;
        engine::Vector3 tipPosition;
    };

    static void Declare(engine::ComponentDecl<MeleeWeaponTrail>& d);

    bool _emit = true;
    bool _use = true;
    float _emitTime = 0.0f;
    std::shared_ptr<engine::Material> _material;
    float _lifeTime = 1.0f;
    std::vector<engine::Color> _colors;
    std::vector<float> _sizes;
    float _minVertexDistance = 0.1f;
    float _maxVertexDistance = 10.0f;
    float _minVertexDistanceSqr = 0.0f;
    float _maxVertexDistanceSqr = 0.0f;
    float _maxAngle = 3.0f;
    int subdivisions = 4;
    engine::Ref<engine::Transform> _base;
    engine::Ref<engine::Transform> _tip;
    std::vector<Point> _points;
    std::vector<Point> _smoothedPoints;
    engine::Ref<engine::GameObject> _trailObject;
    std::shared_ptr<engine::Mesh> _trailMesh;
    engine::Vector3 _lastPosition;
    engine::Ref<engine::Transform> root;

    void SetEmit(bool value) { _emit = value; }
    void SetUse(bool value) { _use = value; }
    void SetEmitTime(float value) { _emitTime = value; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A world point in the root's space (unchanged without a root).
    engine::Vector3 CalcPosition(const engine::Vector3& worldPoint) const;
    // One frame of the trail at game time `now` after `deltaTime` seconds.
    void Step(float now, float deltaTime);

private:
    void EnsureTrailObject();
    void TakePoint(float now);
    void SmoothNewestPoints();
    void UpdateLastPoint(float now);
    void RemoveOldPoints(float now);
    void RebuildMesh(float now);
    engine::Color ColorAt(float age) const;
    float SizeAt(float age) const;

    bool started_ = false;
};
