// GameManager: the first-time guide flags and the pointing finger.
#include "base/SDKControllerBase.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/OrukUtils.h"

// Keeps one stored flag for each first-time guide step and puts the pointing finger on a screen
// element. The flags are inverted: a missing or 0 entry means the guide is still to be shown, and
// 1 means it is done. Reading and writing both go through this key mapping, so changing a text
// here would make players see that guide again.
std::string_view GameManager::GuideKey(eTrackGuideType step) {
    switch (step) {
        case eTrackGuideType::trialstick: return "guideFirstTrial";
        case eTrackGuideType::getstick: return "guideFirstTrialGet";
        case eTrackGuideType::buystick: return "guideFirstBuy";
        case eTrackGuideType::usestick: return "guideFirstUse";
        case eTrackGuideType::upgradestick: return "guideFirstUpgrade";
        case eTrackGuideType::clickchallenge: return "guideFirstClickChallenge";
        case eTrackGuideType::clicknewyear: return "guideFirstClickNewyearBeast";
        case eTrackGuideType::clickchallengeboss: return "guideFirstClickChallengeBoss";
        case eTrackGuideType::clickgrade: return "guideFirstClickGrade";
    }
    return {};
}

bool GameManager::guide(eTrackGuideType step) { return SDKControllerBase::GetInt(GuideKey(step), 0) == 0; }

// Passing false marks the step as done by storing 1. The analytics event goes out for either
// value, after the flag is saved.
void GameManager::SetGuide(eTrackGuideType step, bool value) {
    SDKControllerBase::SetInt(GuideKey(step), value ? 0 : 1);
    engine::PlayerPrefs::Save();
    TrackGuide(step);
}

engine::GameObject* GameManager::ShowFingerHint(engine::Transform* parent) {
    if (!parent) {
        engine::Debug::LogError("GameManager.ShowFingerHint: no parent");
        return nullptr;
    }
    engine::GameObject* owner = parent->gameObject();
    auto* canvas = owner->GetComponent<engine::Canvas>();
    // An existing Canvas or GraphicRaycaster is reused, so repeated hints on one parent do not
    // pile up components. The sorting values are overwritten even on a canvas that was already
    // there, and nothing here puts them back.
    if (!canvas) canvas = owner->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 100;
    if (!owner->GetComponent<engine::GraphicRaycaster>()) owner->AddComponent<engine::GraphicRaycaster>();
    return OrukUtils::Instantiate("Effect/FingerHint/FingerHint", parent);
}
