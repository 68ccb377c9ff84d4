#pragma once
#include <array>
#include <memory>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// The grade badge: the current grade and its name, the stars earned in it,
// the next grade's reward and a red dot while a reward waits. Tapping it
// opens the grade reward scene. It fills itself once, when it starts.
class GradeController : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GradeController>& d) { d.Name("GradeController").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kLayout = "UI/Prefabs/GradeBadge";

    // Fields found by child name on creation when the layout leaves them unset.
    engine::Ref<engine::Image> gradeLevelImage;
    engine::Ref<engine::Text> gradeLevelText;
    engine::Ref<engine::Text> gradeNameText;
    std::array<engine::Ref<engine::GameObject>, 5> starObjs;
    engine::Ref<engine::Image> gradeRewardImage;
    engine::Ref<engine::Button> rewardBtn;
    std::array<std::shared_ptr<engine::Sprite>, 3> rewardSprites;  // coin, gem, flag
    engine::Ref<engine::GameObject> redPotObj;

    void Awake() override;
    void Start() override;
    void OnClickRewardBtn();
    // Fills the badge from the grade progress (the start step).
    void Refresh();

private:
    void FindChildren();
};
