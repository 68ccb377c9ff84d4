// The daily task box on its shipped layout: a completed task is paid when
// the box shows it, and once all three are paid the box counts down to the
// next set.
#include <string>

#include "activities/TaskBox.h"
#include "activities/TaskBoxItem.h"
#include "data/config/TaskTemplate.h"
#include "data/config/ConfigManager.h"
#include "data/state/TaskManager.h"
#include "data/state/TaskNode.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "support/OffscreenDevice.h"
#include "tests/game/data/state/StateFixture.h"
#include "tests/game/hud/ReferencePicture.h"

namespace {

// Tests run the task box against the shipped tables, so expected rewards, targets and descriptions
// are read from each node's template instead of being written here as numbers that a table change
// would break.
class TaskBoxTest : public StateFixture {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();  // the box's layout, whichever test runs first
        StateFixture::SetUp();
        // Done after the base SetUp and before Start(), so the synthetic tables are gone and the
        // cached configuration is cleared before the state under test comes up.
        tables_.reset();  // the shipped tables: the tasks and texts the player gets
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        Start();
    }
    static std::string TextOf(engine::GameObject* root, const char* name) {
        auto* t = OrukUtils::FindComponent<engine::Text>(root, name);
        return t ? t->text : std::string("<none>");
    }
    // True only if the object exists and its parents are active too; a name that isn't found
    // counts as inactive.
    static bool Active(engine::GameObject* root, const char* name) {
        engine::GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name);
        return go && go->activeInHierarchy();
    }
    void Run(float seconds) { engine_->RunSeconds(seconds); }
    // The box may not exist as soon as Create returns, so up to five frames are stepped until it
    // appears. After that the result can be null, which is why callers assert on it before use.
    TaskBox* Open() {
        TaskBox::Create(nullptr, [this] { ++closed_; });
        for (int i = 0; i < 5 && !engine::FindObjectOfType<TaskBox>(); ++i) engine_->Step();
        return engine::FindObjectOfType<TaskBox>();
    }
    // Refers to the manager's own node, so a state the box changes later shows through the same
    // reference.
    static TaskNode& Node(int i) { return *TaskManager::Instance()->taskNodes.at(i); }
    // Counts calls of the close callback passed in Open(). Each test has its own fixture object,
    // so it starts from 0.
    int closed_ = 0;
};

TEST_F(TaskBoxTest, ACompletedTaskFillsItsBarAndPaysItsGemsOnce) {
    TaskNode& node = Node(0);
    // Taken before the task is completed, so the later differences hold whatever the claim adds.
    // The unchanged count before Run shows that completing the task and opening the box pay
    // nothing by themselves.
    const int gems = GameManager::gem();
    node.CompleteImmediate();
    TaskBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->items().size(), 3u);
    engine::GameObject* row = box->items()[0]->gameObject();
    EXPECT_EQ(TextOf(row, "description"), node.description());
    EXPECT_FALSE(Active(row, "complete"));
    auto* close = OrukUtils::FindComponent<CustomButton>(box->gameObject(), "close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->enabled());  // not while the claim plays
    EXPECT_EQ(GameManager::gem(), gems);
    Run(1.0f);
    EXPECT_EQ(GameManager::gem() - gems, node.template_->gemRewardCount);
    EXPECT_EQ(node.state, TaskNode::State::getted);
    // A full bar reads target over target: a task with a value of 3 shows "3/3".
    EXPECT_EQ(TextOf(row, "progress"), std::to_string(node.template_->value) + "/" + std::to_string(node.template_->value));
    EXPECT_TRUE(close->enabled());
    // What is checked depends on the second task. If it is processing, its own row must show
    // "complete"; in any other state the check falls back to the first row's "getted" mark.
    EXPECT_TRUE(Active(Node(1).state == TaskNode::State::processing ? box->items()[1]->gameObject() : row,
                       Node(1).state == TaskNode::State::processing ? "complete" : "getted"));
    box->Close();
    EXPECT_EQ(closed_, 1);
    // Closing must not pay again, so the difference is still one reward.
    EXPECT_EQ(GameManager::gem() - gems, node.template_->gemRewardCount);
}

TEST_F(TaskBoxTest, WithEveryTaskPaidTheBoxCountsDownToTheNextSet) {
    // The whole set is completed before the box opens, so a single opening has to pay all of it.
    for (int i = 0; i < TaskManager::kTasksPerSet; ++i) Node(i).CompleteImmediate();
    TaskBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Active(box->gameObject(), "close"));
    Run(1.5f);
    // Fatal on failure, since the buttons and countdown checked below belong to the state where
    // all tasks are paid.
    ASSERT_TRUE(TaskManager::Instance()->allTaskGetted());
    EXPECT_FALSE(Active(box->gameObject(), "close"));
    EXPECT_TRUE(Active(box->gameObject(), "nothanks"));
    EXPECT_TRUE(Active(box->gameObject(), "refresh"));
    // rfind with position 0 can match only at the start, so this is a prefix test: 0 if the text
    // begins with the label, npos otherwise. The time after the label is left unchecked because it
    // changes.
    EXPECT_EQ(TextOf(box->gameObject(), "countdown").rfind(GameManager::GetText("@6002"), 0), 0u);
    // The handler is invoked directly, with no touch and no frame stepped, so the close callback
    // must run within the call.
    OrukUtils::FindComponent<CustomButton>(box->gameObject(), "nothanks")->onClick.Invoke();
    EXPECT_EQ(closed_, 1);
}

// One task paid, one in progress, one still to start, as the player sees it.
TEST_F(TaskBoxTest, MatchesItsReference) {
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    // Shader globals and render settings outlive a single test, so they are reset here and again
    // at the end to keep the picture and later tests independent of each other.
    engine::Shader::ResetGlobals();
    engine::RenderSettings::Reset();
    std::string why;
    auto device = MakeOffscreenDevice(720, 1280, why);
    if (!device) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->ReplaceTransform<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Same size as the device, so the scale is 1 (720/720 and 1280/1280) and layout units match
    // pixels.
    scaler->referenceResolution = engine::Vector2(720, 1280);
    Node(0).CompleteImmediate();
    Node(1).Complete(Node(1).template_->type, 1);
    TaskBox::Create(canvas->transform(), nullptr);
    // Longer than the claim needs, so the picture is taken once the first row has settled as paid.
    Run(3.0f);
    ASSERT_NE(engine::FindObjectOfType<TaskBox>(), nullptr);
    engine_->Step();
    reference_picture::Compare(*device, 720, 1280, "taskBox_English");
    device.reset();
    engine::Shader::ResetGlobals();
    engine::RenderSettings::Reset();
}

}  // namespace
