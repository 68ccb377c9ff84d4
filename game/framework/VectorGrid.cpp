/*
 * Simulates a flat sheet of points joined by springs, in the local space of the grid's object.
 * Build lays out the points and springs once from Awake, and Update passes the frame time to Step.
 * Step lets forces, springs and the pull to rest change velocities first, and moves the points
 * only at the end, so the order of forces and springs hardly matters.
 */
#include "framework/VectorGrid.h"

#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using engine::Vector3;

void VectorGridForce::Declare(engine::ComponentDecl<VectorGridForce>& d) {
    d.Name("VectorGridForce")
        .Base<engine::MonoBehaviour>()
        .Field("strength", &VectorGridForce::strength)
        .Field("radius", &VectorGridForce::radius);
}

void VectorGrid::Awake() { Build(); }

// Rebuilds from scratch, so a changed width, height or spacing takes effect only after another
// call. The default 16 by 9 grid gives 144 points and 15*9 + 16*8 = 263 springs.
void VectorGrid::Build() {
    points.clear();
    springs.clear();
    // A size below 1 leaves both lists empty, and Step then returns at once.
    if (width < 1 || height < 1) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vector3 p(static_cast<float>(x) * spacing, static_cast<float>(y) * spacing, 0.0f);
            points.push_back({p, p, Vector3::zero()});
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            // Linking only to the next column and the next row creates each neighbouring pair
            // once.
            if (x + 1 < width) springs.push_back({i, i + 1, spacing});
            if (y + 1 < height) springs.push_back({i, i + width, spacing});
        }
}

void VectorGrid::Update() { Step(engine::Time::deltaTime()); }

void VectorGrid::Step(float dt) {
    if (dt <= 0.0f || points.empty()) return;
    for (VectorGridForce* force : engine::FindObjectsOfType<VectorGridForce>()) {
        // Points are stored in local space, so the force's world position is converted before
        // distances are taken.
        const Vector3 centre = transform()->InverseTransformPoint(force->transform()->position());
        for (VectorGridPoint& p : points) {
            const Vector3 away = p.position - centre;
            const float d = away.magnitude();
            // The push fades linearly to zero at the radius: strength 1, radius 2 and distance 0.5
            // give 0.75 * dt. The lower bound avoids dividing by a near-zero distance.
            if (d < force->radius && d > 1e-5f)
                p.velocity = p.velocity + away / d * (force->strength * (1.0f - d / force->radius) * dt);
        }
    }
    for (const VectorGridSpring& s : springs) {
        VectorGridPoint& a = points[static_cast<size_t>(s.a)];
        VectorGridPoint& b = points[static_cast<size_t>(s.b)];
        const Vector3 delta = b.position - a.position;
        const float length = delta.magnitude();
        // Two coinciding points give no direction to pull along.
        if (length < 1e-6f) continue;
        // A stretched spring gives a positive factor that draws both ends together, a compressed
        // one pushes them apart. Each end takes half.
        const Vector3 pull = delta / length * ((length - s.restLength) * springStiffness * dt * 0.5f);
        a.velocity = a.velocity + pull;
        b.velocity = b.velocity - pull;
    }
    // Scales the damping to the frame time: 0.9 at 1/30 s keeps 0.9^2 = 0.81 of the velocity.
    const float keep = std::pow(damping, dt * 60.0f);
    for (VectorGridPoint& p : points) {
        p.velocity = (p.velocity + (p.rest - p.position) * (stiffness * dt)) * keep;
        p.position = p.position + p.velocity * dt;
    }
}

void VectorGrid::Declare(engine::ComponentDecl<VectorGrid>& d) {
    d.Name("VectorGrid")
        .Base<engine::MonoBehaviour>()
        .Field("width", &VectorGrid::width)
        .Field("height", &VectorGrid::height)
        .Field("spacing", &VectorGrid::spacing)
        .Field("stiffness", &VectorGrid::stiffness)
        .Field("springStiffness", &VectorGrid::springStiffness)
        .Field("damping", &VectorGrid::damping);
}
