// GameManager: player-visible texts from the string table, formatted and
// shaped for right-to-left languages (exactly once per text).
#include "data/state/GameManager.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "framework/ArabicFixer.h"
#include "framework/GameText.h"

namespace {

// Looks up player-visible texts by key, fills in their values and shapes the result. The formatted
// variants start from this raw text and shape it themselves at the end, while the plain GetText
// leaves the work to GameText::Get. Using Get as the pattern would risk shaping a text twice.
std::string RawText(const std::string& key) { return GameText::Raw(key); }

}  // namespace

std::string GameManager::GetText(const std::string& key) { return GameText::Get(key); }

std::string GameManager::GetText(const std::string& key, std::initializer_list<FormatArg> objs) {
    // Formatting comes before shaping, so the inserted values are shaped together with the
    // sentence around them.
    return ArabicFixer::Fix(TextFormat::Format(RawText(key), objs));
}

std::string GameManager::GetText(const std::string& key, const std::vector<FormatArg>& objs) {
    return ArabicFixer::Fix(TextFormat::Format(RawText(key), objs));
}

std::string GameManager::GetTextWithAppendText(const std::string& key, const std::string& appendText,
                                               const std::vector<FormatArg>& objs) {
    // The appended text joins the pattern before formatting, so placeholders in it are filled from
    // objs as well.
    return ArabicFixer::Fix(TextFormat::Format(RawText(key) + appendText, objs));
}

std::string GameManager::GetRank(int rank) {
    switch (rank) {
        case 0:
            return GetText("@23001");
        case 1:
            return GetText("@23002");
        case 2:
            return GetText("@23003");
        default:
            // Ranks count from 0: the first three have texts of their own, and rank 3 is shown
            // through the general text with the number 4.
            return GetText("@23004", {rank + 1});
    }
}

std::string GameManager::GetTimeLimitDescription() {
    const engine::LocalDateTime today = engine::LocalClock::ToDateTime(engine::LocalClock::NowTicks());
    // True from 1 January to 7 October. From 8 October to the end of the year the other text is
    // used; the year itself plays no part.
    const bool beforeEighthOfOctober = today.month < 10 || (today.month == 10 && today.day <= 7);
    return GetText(beforeEighthOfOctober ? "@26001" : "@26036");
}
