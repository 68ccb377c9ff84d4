/*
 * Keeps the star total and the reward state of each grade in PlayerPrefs, with gradeData as a
 * working copy. The state queries rebuild that copy through LoadData before they answer; the two
 * changing calls edit it and write it back whole with SaveData. GradeDesignData supplies the
 * number of grades for a new player and decides which grades a star total has reached.
 */
#include "data/state/PlayerGamingGradeData.h"

#include <charconv>
#include <sstream>

#include "data/state/GradeDesignData.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

std::unique_ptr<PlayerGamingGradeData>& Slot() {
    static std::unique_ptr<PlayerGamingGradeData> instance;
    return instance;
}

}  // namespace

PlayerGamingGradeData& PlayerGamingGradeData::_Ins() {
    auto& slot = Slot();
    if (!slot) slot.reset(new PlayerGamingGradeData());
    return *slot;
}

// Drops only the object in memory; the stored progress stays. References obtained from _Ins() are
// invalid afterwards.
void PlayerGamingGradeData::ResetForTests() { Slot().reset(); }

std::string PlayerGamingGradeData::NewPlayerText(int grades) {
    std::string text;
    for (int i = 0; i < grades; ++i) text += i == 0 ? "2" : ";0";
    return text;
}

// One entry is added per piece even when it is bad, so the later grades keep their positions:
// "2;x;0" gives three entries, the second not reached. An empty piece, trailing characters and
// numbers outside 0 to 2 count as bad.
void PlayerGamingGradeData::Parse(const std::string& text) {
    gradeData.clear();
    std::stringstream in(text);
    std::string piece;
    int position = 0;
    while (std::getline(in, piece, ';')) {
        int state = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), state);
        if (error != std::errc() || end != piece.data() + piece.size() || state < 0 || state > 2) {
            engine::Debug::LogError("PlayerGamingGradeData: grade " + std::to_string(position + 1) + " has the state \"" +
                                    piece + "\"; it counts as not reached");
            state = GamingGradeData::notReached;
        }
        gradeData.emplace_back(position + 1, state);
        ++position;
    }
}

void PlayerGamingGradeData::LoadData() {
    const std::string text = PlayerPrefs::GetString(kGradeGamingData);
    if (text.empty()) {
        InItAssetsData();
        return;
    }
    Parse(text);
}

void PlayerGamingGradeData::InItAssetsData() {
    // Tested again so that a direct call does not overwrite progress already stored.
    if (PlayerPrefs::GetString(kGradeGamingData).empty()) {
        const int grades = GradeDesignData::count();
        if (grades <= 0) {
            // Nothing to write: reading again would only come back here.
            engine::Debug::LogError("PlayerGamingGradeData: the grade ladder is empty; no grade progress");
            gradeData.clear();
            return;
        }
        PlayerPrefs::SetString(kGradeGamingData, NewPlayerText(grades));
        PlayerPrefs::Save();
    }
    Parse(PlayerPrefs::GetString(kGradeGamingData));
}

// The returned list is the member itself: the next query clears and refills it, so references to
// its entries must not be kept.
const std::vector<GamingGradeData>& PlayerGamingGradeData::GetAllGamingGradeData() {
    LoadData();
    return gradeData;
}

int PlayerGamingGradeData::GetStarCount() const { return PlayerPrefs::GetInt(kGradeCurrStarCount, 0); }

void PlayerGamingGradeData::SetStarCount(int star) {
    // The list must be current before it is changed, because SaveData writes all of it back.
    LoadData();
    const int total = GetStarCount() + star;
    PlayerPrefs::SetInt(kGradeCurrStarCount, total);
    const int grade = GradeDesignData::GetGradeIndex(total);
    // Only grades not yet reached are raised, so a reward already taken does not become claimable
    // again. The size test covers stored progress with fewer entries than the ladder has grades.
    for (int p = 0; p < grade && p < static_cast<int>(gradeData.size()); ++p) {
        GamingGradeData& g = gradeData[static_cast<size_t>(p)];
        if (g.hasGetReward == GamingGradeData::notReached) g.hasGetReward = GamingGradeData::claimable;
    }
    // This also flushes the star total set above.
    SaveData();
}

// Works on the list as it is in memory, without reloading: before a first load the list is empty
// and the call is refused with a log entry. Only the state is recorded here.
void PlayerGamingGradeData::GetGradeReward(int gradeIndex) {
    if (gradeIndex < 1 || gradeIndex > static_cast<int>(gradeData.size())) {
        engine::Debug::LogError("PlayerGamingGradeData.GetGradeReward: no grade " + std::to_string(gradeIndex));
        return;
    }
    gradeData[static_cast<size_t>(gradeIndex - 1)].hasGetReward = GamingGradeData::taken;
    SaveData();
}

bool PlayerGamingGradeData::HasNoGetReward() {
    LoadData();
    for (const auto& g : gradeData)
        if (g.hasGetReward == GamingGradeData::claimable) return true;
    return false;
}

// Here index counts from 0, unlike gradeIndex in GetGradeReward; outside the list the grade counts
// as not reached.
int PlayerGamingGradeData::GetRewardState(int index) {
    LoadData();
    if (index < 0 || index >= static_cast<int>(gradeData.size())) return GamingGradeData::notReached;
    return gradeData[static_cast<size_t>(index)].hasGetReward;
}

// The entry's own gradeLevel is its place on the ladder, while the row's gradeLevel is compared
// with the level asked for. A claimable and a taken reward both give true.
bool PlayerGamingGradeData::HasThisGradeReward(GradeType gradeType, int gradeLevel) {
    LoadData();
    for (const auto& g : gradeData) {
        const DesignGradeData* row = GradeDesignData::Find(g.gradeLevel);
        if (row && row->gradeType == gradeType && row->gradeLevel == gradeLevel)
            return g.hasGetReward != GamingGradeData::notReached;
    }
    return false;
}

// Finds the border between reached and unreached grades, counting from 0: with states 2;2;0;0 it
// is true for index 2 alone. The first grade has none before it and gives false.
bool PlayerGamingGradeData::IsFirstNoReward(int index) {
    LoadData();
    if (index <= 0 || index >= static_cast<int>(gradeData.size())) return false;
    return gradeData[static_cast<size_t>(index - 1)].hasGetReward != GamingGradeData::notReached &&
           gradeData[static_cast<size_t>(index)].hasGetReward == GamingGradeData::notReached;
}

void PlayerGamingGradeData::SaveData() {
    std::string text;
    for (size_t i = 0; i < gradeData.size(); ++i) {
        if (i > 0) text += ";";
        text += std::to_string(gradeData[i].hasGetReward);
    }
    PlayerPrefs::SetString(kGradeGamingData, text);
    PlayerPrefs::Save();
}
