#pragma once
#include <memory>
#include <string>

#include "data/config/ConfigEnums.h"
#include "data/state/UrgentTask.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class UrgentTaskTemplate;
namespace engine {
class GameObject;
class RawImage;
class Transform;
}  // namespace engine

// The in-run urgent task: announces the task, counts the run's matching
// events on its thumbnail and, when a won run ends, pays the gems of a
// completed task and reports how far the player got.
class UrgentTaskPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<UrgentTaskPanel>& d) {
        d.Name("UrgentTaskPanel").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kLayout = "UI/Prefabs/UrgentTaskPanel";

    // Made under the root canvas at once; without its layout the banner is
    // an empty object that still counts and pays.
    static UrgentTaskPanel* Create(std::shared_ptr<const UrgentTaskTemplate> row);

    void Init(std::shared_ptr<const UrgentTaskTemplate> row);
    void Excute(UrgentTaskType type);
    void TakeRewards();

    const UrgentTask* urgentTask() const { return mUrgentTask.get(); }
    bool rewardsTaken() const { return rewardsTaken_; }

private:
    engine::GameObject* Child(const std::string& name) const;
    void ShowProgress() const;
    void ShowCompleted() const;

    std::unique_ptr<UrgentTask> mUrgentTask;
    bool rewardsTaken_ = false;
};
