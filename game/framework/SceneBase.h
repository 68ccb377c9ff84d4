#pragma once
#include <functional>

#include "engine/scene/MonoBehaviour.h"

// Base of the five page scenes' controllers. Its creation step puts the
// shared engine state into a known state: normal time, the world bend of
// the page, the home music and the default shadow map. Subclasses override
// Awake (calling SceneBase::Awake first unless they skip the shared set-up),
// Start, Update (calling SceneBase::Update first) and OnDestroy.
class SceneBase : public engine::MonoBehaviour {
public:
    enum class Page { GameScene = 0, MotorcycleScene = 1, EditorScene = 2, WeaponScene = 3, GradeRewardScene = 4 };

    virtual Page page() const = 0;

    void Awake() override;
    void Start() override {}
    void Update() override {}
    void OnDestroy() override {}

    // Installs the default shadow map of the track renderer; the race world
    // sets it at start-up (nothing is installed while it is empty).
    static std::function<void()>& defaultShadowMapInstaller();

    static constexpr float kGameSceneWorldBendY = -14.0f;
};
