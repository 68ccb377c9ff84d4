#pragma once
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/math/Vector3.h"

// A point of the grid: where it is, where it rests, how it moves.
struct VectorGridPoint {
    engine::Vector3 position;
    engine::Vector3 rest;
    engine::Vector3 velocity;
};

// A spring between two points of the grid.
struct VectorGridSpring {
    int a = 0;
    int b = 0;
    float restLength = 1.0f;
};

// Pushes the grid's points within `radius` away from its object.
class VectorGridForce : public engine::MonoBehaviour {
public:
    float strength = 1.0f;
    float radius = 2.0f;
    static void Declare(engine::ComponentDecl<VectorGridForce>& d);
};

// A spring-mass grid in the object's XY plane whose points are pushed by
// forces and relax back to rest.
class VectorGrid : public engine::MonoBehaviour {
public:
    int width = 16;
    int height = 9;
    float spacing = 1.0f;
    float stiffness = 8.0f;   // pull back to rest
    float springStiffness = 20.0f;
    float damping = 0.9f;     // velocity kept per step at 60 Hz

    std::vector<VectorGridPoint> points;
    std::vector<VectorGridSpring> springs;

    void Awake() override;
    void Update() override;
    void Build();
    void Step(float dt);
    static void Declare(engine::ComponentDecl<VectorGrid>& d);
};
