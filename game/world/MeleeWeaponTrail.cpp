/*
 * Draws a ribbon behind a swinging weapon and colours it by age. Update passes the clock to Step,
 * which samples the blade's base and tip into _points, smooths the newest four into the tail of
 * _smoothedPoints, drops whatever has outlived _lifeTime and rebuilds the mesh. The control points
 * decide when to sample next, while the smoothed ones are what is drawn. Both lists hold positions
 * in root's space and grow at the end, so the newest point is at the back.
 */
#include "world/MeleeWeaponTrail.h"

#include <cmath>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "world/Interpolate.h"

using engine::Color;
using engine::Vector3;

namespace {

// The value at `t` in [0, 1] of a list spread evenly over [0, 1].
template <class T, class Lerp>
T Sample(const std::vector<T>& list, float t, Lerp lerp) {
    // The list must not be empty, or size() - 1 would wrap; both callers test for that first. With
    // three entries, t = 0.75 gives x = 1.5, a halfway blend of entries 1 and 2.
    const float x = std::fmax(0.0f, t) * static_cast<float>(list.size() - 1);
    const size_t i = static_cast<size_t>(std::floor(x));
    // A t of 1 or more, or a one-entry list, ends here, which keeps list[i + 1] in range.
    if (i + 1 >= list.size()) return list.back();
    return lerp(list[i], list[i + 1], x - static_cast<float>(i));
}

}  // namespace

void MeleeWeaponTrail::Start() { EnsureTrailObject(); }

void MeleeWeaponTrail::Update() { Step(engine::Time::time(), engine::Time::deltaTime()); }

// The trail object hangs under root, which can outlive this component, so it has to be destroyed
// explicitly.
void MeleeWeaponTrail::OnDestroy() {
    if (_trailObject) engine::Object::Destroy(_trailObject.get());
    _trailObject = nullptr;
}

Vector3 MeleeWeaponTrail::CalcPosition(const Vector3& worldPoint) const {
    return root ? root->InverseTransformPoint(worldPoint) : worldPoint;
}

// Does its work once, whichever of Start and Step comes first. The identity local pose under root
// lets root-space points serve directly as mesh coordinates.
void MeleeWeaponTrail::EnsureTrailObject() {
    if (started_) return;
    started_ = true;
    _lastPosition = transform()->position();
    engine::GameObject* trail = engine::GameObject::Create("Trail", root.get());
    trail->transform()->SetLocalPosition(Vector3::zero());
    trail->transform()->SetLocalRotation(engine::Quaternion::identity());
    trail->transform()->SetLocalScale(Vector3::one());
    _trailObject = trail;
    _trailMesh = std::make_shared<engine::Mesh>();
    _trailMesh->name = gameObject()->name + "TrailMesh";
    trail->AddComponent<engine::MeshFilter>()->SetMesh(_trailMesh);
    auto* renderer = trail->AddComponent<engine::MeshRenderer>();
    if (renderer && _material) renderer->SetSharedMaterial(_material);
    // Squared once so that Step can compare without square roots; changing either distance after
    // this point no longer affects sampling.
    _minVertexDistanceSqr = _minVertexDistance * _minVertexDistance;
    _maxVertexDistanceSqr = _maxVertexDistance * _maxVertexDistance;
}

void MeleeWeaponTrail::Step(float now, float deltaTime) {
    EnsureTrailObject();
    if (!_use) return;
    if (_emit && _emitTime != 0.0f) {
        _emitTime -= deltaTime;
        // Zero means no time limit, so a countdown landing exactly on it must become negative.
        // Starting at 0.5 with steps of 0.25, the second step reaches 0, turns it into -1 and ends
        // emission.
        if (_emitTime == 0.0f) _emitTime = -1.0f;
        if (_emitTime < 0.0f) _emit = false;
    }
    if (_emit && _base && _tip) {
        const Vector3 here = transform()->position();
        const float s = (_lastPosition - here).sqrMagnitude();
        bool take = false;
        if (s > _minVertexDistanceSqr) {
            const size_t n = _points.size();
            if (n < 3) {
                take = true;
            } else {
                // From three points on, a new one needs a bend above _maxAngle between the last
                // two tip segments, or a long move. UpdateLastPoint keeps moving the newest point,
                // so l2 turns with the blade until the bend is large enough.
                const Vector3 l1 = _points[n - 2].tipPosition - _points[n - 3].tipPosition;
                const Vector3 l2 = _points[n - 1].tipPosition - _points[n - 2].tipPosition;
                take = Vector3::Angle(l1, l2) > _maxAngle || s > _maxVertexDistanceSqr;
            }
        }
        if (take)
            TakePoint(now);
        else
            UpdateLastPoint(now);
    }
    RemoveOldPoints(now);
    // RebuildMesh is not called for an empty list, so the last ribbon would stay visible without
    // this.
    if (_smoothedPoints.empty() && _trailMesh) {
        _trailMesh->Clear();
        _trailMesh->MarkChanged();
    }
    if (_smoothedPoints.size() >= 2) RebuildMesh(now);
}

// Appends a control point and makes room for the smoothed run leading to it. With 4 subdivisions,
// four points add 1 + 3 * 5 = 16 entries, plain copies until SmoothNewestPoints overwrites them.
void MeleeWeaponTrail::TakePoint(float now) {
    Point p;
    p.timeCreated = now;
    p.basePosition = CalcPosition(_base->position());
    p.tipPosition = CalcPosition(_tip->position());
    _points.push_back(p);
    _lastPosition = transform()->position();
    if (_points.size() == 1) {
        _smoothedPoints.push_back(p);
    } else {
        for (int i = 0; i < 1 + subdivisions; ++i) _smoothedPoints.push_back(p);
    }
    if (_points.size() >= 4) SmoothNewestPoints();
}

// Needs at least four control points, since n - 4 would wrap otherwise. If the base and tip curves
// differ in length, the copies from TakePoint stay as they are.
void MeleeWeaponTrail::SmoothNewestPoints() {
    const size_t n = _points.size();
    std::vector<Vector3> tips, bases;
    for (size_t i = n - 4; i < n; ++i) {
        tips.push_back(_points[i].tipPosition);
        bases.push_back(_points[i].basePosition);
    }
    const std::vector<Vector3> smoothTips = Interpolate::NewCatmullRom(tips, subdivisions, false);
    const std::vector<Vector3> smoothBases = Interpolate::NewCatmullRom(bases, subdivisions, false);
    if (smoothTips.size() != smoothBases.size() || smoothTips.empty()) return;
    const float firstTime = _points[n - 4].timeCreated;
    const float lastTime = _points[n - 1].timeCreated;
    const long count = static_cast<long>(_smoothedPoints.size());
    const long k = static_cast<long>(smoothTips.size());
    for (long i = 0; i < k; ++i) {
        // Lines up the end of the curve with the end of the list: for count 21 and k 16, i = 0
        // maps to 5 and i = 15 to 20. Once expiry leaves fewer than k entries, the first indices
        // are negative and skipped.
        const long index = count - (k - i);
        if (index < 0 || index >= count) continue;
        Point& sp = _smoothedPoints[static_cast<size_t>(index)];
        sp.tipPosition = smoothTips[static_cast<size_t>(i)];
        sp.basePosition = smoothBases[static_cast<size_t>(i)];
        const float t = static_cast<float>(i) / static_cast<float>(k);
        sp.timeCreated = firstTime + (lastTime - firstTime) * t;
    }
}

// Leaves timeCreated alone, so the trail of a resting weapon still expires.
void MeleeWeaponTrail::UpdateLastPoint(float) {
    if (_points.empty() || _smoothedPoints.empty()) return;
    const Vector3 b = CalcPosition(_base->position());
    const Vector3 t = CalcPosition(_tip->position());
    _points.back().basePosition = b;
    _points.back().tipPosition = t;
    _smoothedPoints.back().basePosition = b;
    _smoothedPoints.back().tipPosition = t;
}

// Filters the lists separately because smoothed points carry interpolated times and can expire at
// other moments than the control points.
void MeleeWeaponTrail::RemoveOldPoints(float now) {
    auto old = [&](const Point& p) { return now - p.timeCreated > _lifeTime; };
    std::erase_if(_points, old);
    std::erase_if(_smoothedPoints, old);
}

Color MeleeWeaponTrail::ColorAt(float age) const {
    if (_colors.empty()) return Color::Lerp(Color::white(), Color::clear(), age);
    return Sample(_colors, age, [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
}

float MeleeWeaponTrail::SizeAt(float age) const {
    if (_sizes.empty()) return 0.0f;
    return Sample(_sizes, age, [](float a, float b, float t) { return a + (b - a) * t; });
}

void MeleeWeaponTrail::RebuildMesh(float now) {
    if (!_trailMesh) return;
    const size_t n = _smoothedPoints.size();
    std::vector<Vector3> vertices(n * 2);
    std::vector<Color> colors(n * 2);
    std::vector<engine::Vector2> uv(n * 2);
    std::vector<int> triangles;
    triangles.reserve((n - 1) * 6);
    const float life = _lifeTime != 0.0f ? _lifeTime : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const Point& p = _smoothedPoints[i];
        const float age = (now - p.timeCreated) / life;
        const Color c = ColorAt(age);
        // Extends both ends by half the size: a blade of length 2 at size 0.5 gains 0.5 per end
        // and spans 3.
        const Vector3 along = (p.tipPosition - p.basePosition) * (SizeAt(age) * 0.5f);
        vertices[i * 2] = p.basePosition - along;
        vertices[i * 2 + 1] = p.tipPosition + along;
        colors[i * 2] = c;
        colors[i * 2 + 1] = c;
        const float u = static_cast<float>(i) / static_cast<float>(n);
        uv[i * 2] = engine::Vector2(u, 0.0f);
        uv[i * 2 + 1] = engine::Vector2(u, 1.0f);
        if (i == 0) continue;
        // The base vertex of the previous pair. For i = 1 the triangles are 0, 1, 2 and 2, 1, 3,
        // which share an edge.
        const int a = static_cast<int>(i * 2) - 2;
        triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    _trailMesh->Clear();
    _trailMesh->SetVertices(std::move(vertices));
    _trailMesh->SetColors(std::move(colors));
    _trailMesh->SetUVs(std::move(uv));
    _trailMesh->SetTriangles(std::move(triangles));
    _trailMesh->RecalculateBounds();
    _trailMesh->MarkChanged();
}

// The squared distances and point lists are left out because they are filled at run time from
// these settings.
void MeleeWeaponTrail::Declare(engine::ComponentDecl<MeleeWeaponTrail>& d) {
    d.Name("MeleeWeaponTrail")
        .Base<engine::MonoBehaviour>()
        .Field("_emit", &MeleeWeaponTrail::_emit)
        .Field("_use", &MeleeWeaponTrail::_use)
        .Field("_emitTime", &MeleeWeaponTrail::_emitTime)
        .Asset("_material", &MeleeWeaponTrail::_material,
               [](const std::string& p) { return engine::Material::Load(p); })
        .Field("_lifeTime", &MeleeWeaponTrail::_lifeTime)
        .Field("_colors", &MeleeWeaponTrail::_colors)
        .Field("_sizes", &MeleeWeaponTrail::_sizes)
        .Field("_minVertexDistance", &MeleeWeaponTrail::_minVertexDistance)
        .Field("_maxVertexDistance", &MeleeWeaponTrail::_maxVertexDistance)
        .Field("_maxAngle", &MeleeWeaponTrail::_maxAngle)
        .Field("subdivisions", &MeleeWeaponTrail::subdivisions)
        .Field("_base", &MeleeWeaponTrail::_base)
        .Field("_tip", &MeleeWeaponTrail::_tip)
        .Field("root", &MeleeWeaponTrail::root);
}
