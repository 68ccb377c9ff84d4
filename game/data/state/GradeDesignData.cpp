/*
 * Holds the one grade ladder of the process and answers lookups and star sums on it. The queries
 * reach it through gradeDesignData(), which reads the resource on the first call and cuts it to
 * unbroken keys from 1. That rule lets count() double as the number of the top grade.
 */
#include "data/state/GradeDesignData.h"

#include "data/state/GameManager.h"
#include "data/state/ReadBinaryTool.h"
#include "engine/core/Log.h"

namespace {

struct LadderSlot {
    bool loaded = false;
    DesignGradeData::Ladder ladder;
};

LadderSlot& Slot() {
    static LadderSlot slot;
    return slot;
}

// The ladder's keys must run from 1 without gaps; a ladder that does not is
// cut at the first gap (logged), so that every query stays in bounds.
void KeepContiguous(DesignGradeData::Ladder& ladder) {
    // Keys 1, 2, 4 stop at 4, where 3 was expected, and leave grades 1 and 2; a ladder that does
    // not start at 1 ends up empty.
    int expected = 1;
    for (auto it = ladder.begin(); it != ladder.end(); ++it, ++expected) {
        if (it->first == expected) continue;
        engine::Debug::LogError("GradeDesignData: grade " + std::to_string(expected) +
                                " is missing; the ladder ends before it");
        ladder.erase(it, ladder.end());
        return;
    }
}

}  // namespace

const DesignGradeData::Ladder& GradeDesignData::gradeDesignData() {
    LadderSlot& s = Slot();
    if (!s.loaded) {
        // Set before loading, so a failed read leaves an empty ladder and is not tried again on
        // each query.
        s.loaded = true;
        auto ladder = ReadBinaryTool::LoadBinaryData_Res(DataPath::DesignBinaryData, DataPath::DesignGradeData);
        s.ladder = ladder ? std::move(*ladder) : DesignGradeData::Ladder{};
        KeepContiguous(s.ladder);
        if (s.ladder.empty()) engine::Debug::LogError("GradeDesignData: the grade ladder is empty");
    }
    return s.ladder;
}

int GradeDesignData::count() { return static_cast<int>(gradeDesignData().size()); }

// The pointer leads into the shared ladder and must not be kept across SetForTests, which replaces
// it.
const DesignGradeData* GradeDesignData::Find(int index) {
    const auto& ladder = gradeDesignData();
    const auto it = ladder.find(index);
    return it == ladder.end() ? nullptr : &it->second;
}

// Find for the getters that expect the grade to exist: a miss is logged under the query's name,
// and the getter falls back to a default.
const DesignGradeData* GradeDesignData::Row(int index, const char* query) {
    const DesignGradeData* row = Find(index);
    if (!row) engine::Debug::LogError(std::string("GradeDesignData.") + query + ": no grade " + std::to_string(index));
    return row;
}

int GradeDesignData::GetTotalStar(int index) {
    int total = 0;
    for (const auto& [i, g] : gradeDesignData()) {
        // Relies on the keys coming in ascending order.
        if (i > index) break;
        total += g.showStarCount;
    }
    return total;
}

// With grades of 3, 4 and 5 stars the totals are 3, 7 and 12: 5 stars give grade 2, and 7 already
// give grade 3. An empty ladder gives 0 for a count of 0 or more.
int GradeDesignData::GetGradeIndex(int starCount) {
    const int n = count();
    if (starCount >= GetTotalStar(n - 1)) return n;
    for (int i = 0; i < n; ++i)
        if (GetTotalStar(i) > starCount) return i;
    return n;
}

std::string GradeDesignData::GetGradeName(int index) {
    const DesignGradeData* row = Row(index, "GetGradeName");
    return GameManager::GetText(std::string(GradeTypes::TextKey(row ? row->gradeType : GradeType::青铜)));
}

GradeType GradeDesignData::GetGradeType(int index) {
    const DesignGradeData* row = Row(index, "GetGradeType");
    return row ? row->gradeType : GradeType::青铜;
}

float GradeDesignData::GetGradeCoinMul(int index) {
    const DesignGradeData* row = Row(index, "GetGradeCoinMul");
    return row ? row->gradeAddCoinMul : 0.0f;
}

// A given ladder skips KeepContiguous, so its keys must already run from 1 without gaps.
void GradeDesignData::SetForTests(std::optional<DesignGradeData::Ladder> ladder) {
    LadderSlot& s = Slot();
    s.loaded = ladder.has_value();
    s.ladder = ladder ? std::move(*ladder) : DesignGradeData::Ladder{};
}
