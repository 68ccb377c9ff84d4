/*
 * Runs the one-life challenge as a small state machine whose fields are mirrored in the preference
 * store. The constructor restores them, and the setters write each change through StoreInt, which
 * saves at once unless mDeferSave is set. Start, Stop and Complete set that flag to group their
 * writes, then end with one save. state() is derived from the running flag and the completed
 * count, not stored.
 */
#include "data/state/ChallengeManager.h"

#include <algorithm>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/PlayerGamingGradeData.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

std::unique_ptr<ChallengeManager>& Slot() {
    static std::unique_ptr<ChallengeManager> instance;
    return instance;
}


}  // namespace

ChallengeManager& ChallengeManager::instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new ChallengeManager());
    return *slot;
}

// The next instance() call builds a new manager from the stored values, so references taken
// earlier must not be used afterwards.
void ChallengeManager::ResetForTests() { Slot().reset(); }

ChallengeManager::ChallengeManager() {
    const auto config = GameManager::config();
    // The template has to come first: it sets mMaxLevelIndex and the level list, which
    // SetLevelIndex needs to clamp the stored index and find its level.
    SetCurrentChallengeTemplate(config ? config->activityChallenge : nullptr);
    SetLevelIndex(SDKControllerBase::GetInt("challengeLevelIndex", 0));
    mRemainingTimes = SDKControllerBase::GetInt("remainingChallengeTimes", 0);
    mIsChallenging = SDKControllerBase::GetInt("isChallenging", 0) == 1;
    mCompletedLevelCount = SDKControllerBase::GetInt("completedLevelCount", 0);
}

int ChallengeManager::cost() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    return bridge ? bridge->GetRemoteIntInRange("challengeCost", 3, 0, 1000) : 3;
}

void ChallengeManager::SetIsChallenging(bool value) {
    mIsChallenging = value;
    StoreInt("isChallenging", value ? 1 : 0);
}

void ChallengeManager::SetLevelIndex(int value) {
    mLevelIndex = std::clamp(value, 0, mMaxLevelIndex);
    mCurrentLevel = mLevelIndex < static_cast<int>(mCurrentLevels.size())
                        ? mCurrentLevels[static_cast<size_t>(mLevelIndex)]
                        : nullptr;
    StoreInt("challengeLevelIndex", mLevelIndex);
}

void ChallengeManager::SetRemainingTimes(int value) {
    mRemainingTimes = value;
    StoreInt("remainingChallengeTimes", value);
}

// Replaces the theme, the level list and the highest index, but not mCurrentLevel. Call
// SetLevelIndex afterwards to pick the level from the new list.
void ChallengeManager::SetCurrentChallengeTemplate(std::shared_ptr<const ActivityChallengeTemplate> row) {
    mCurrentActivityChallengeTemplate = std::move(row);
    const auto& activity = mCurrentActivityChallengeTemplate;
    mCurrentTheme = activity && activity->theme ? std::make_shared<Theme>(activity->theme) : nullptr;
    mCurrentLevels = mCurrentTheme ? mCurrentTheme->templateRow()->levelList
                                   : std::vector<std::shared_ptr<const LevelTemplate>>{};
    if (mCurrentLevels.empty()) engine::Debug::LogError("ChallengeManager: the one-life challenge has no levels");
    mMaxLevelIndex = std::max(0, static_cast<int>(mCurrentLevels.size()) - 1);
}

// The counter is keyed by the current level index, so moving to another level switches to that
// level's own count.
int ChallengeManager::currentLevelfailedTimes() const {
    return SDKControllerBase::GetInt("ChallengefailedTimes_" + std::to_string(mLevelIndex), 0);
}

void ChallengeManager::SetCurrentLevelfailedTimes(int value) {
    StoreInt("ChallengefailedTimes_" + std::to_string(mLevelIndex), value);
}

void ChallengeManager::SetCompletedLevelCount(int value) {
    mCompletedLevelCount = value;
    StoreInt("completedLevelCount", value);
}

void ChallengeManager::StoreInt(const std::string& key, int value) const {
    SDKControllerBase::SetInt(key, value);
    if (!mDeferSave) engine::PlayerPrefs::Save();
}

// A running challenge hides any completed count; a reward can only wait once the challenge has
// ended.
ChallengeManager::State ChallengeManager::state() const {
    if (mIsChallenging) return State::challenging;
    return mCompletedLevelCount > 0 ? State::rewards : State::waitChallenge;
}

// The operations below change several keys; they reach the file in one save,
// so that a crash never leaves half of a change.
void ChallengeManager::Start() {
    mDeferSave = true;
    SetLevelIndex(0);
    SetRemainingTimes(3);
    SetIsChallenging(true);
    SetCompletedLevelCount(0);
    mDeferSave = false;
    engine::PlayerPrefs::Save();
}

void ChallengeManager::Stop() {
    mDeferSave = true;
    SetIsChallenging(false);
    // The index equals the number of levels passed before this one: stopping at index 2 leaves 2
    // completed levels to reward, stopping at index 0 leaves none.
    SetCompletedLevelCount(mLevelIndex);
    mDeferSave = false;
    engine::PlayerPrefs::Save();
}

void ChallengeManager::Continue() { SetRemainingTimes(mRemainingTimes - 1); }

void ChallengeManager::Complete() {
    mDeferSave = true;
    const int next = mLevelIndex + 1;
    SetLevelIndex(next);
    // Tests the unclamped value, since SetLevelIndex has already limited the stored one. With five
    // levels, passing index 3 moves on to 4; passing index 4 gives 5, which is above 4, so the
    // challenge ends with 5 completed.
    if (next > mMaxLevelIndex) {
        SetIsChallenging(false);
        SetCompletedLevelCount(mMaxLevelIndex + 1);
    }
    mDeferSave = false;
    PlayerGamingGradeData::_Ins().SetStarCount(1);  // saves the level's keys with the star
}
