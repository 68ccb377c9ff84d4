/*
 * Maps weapon and motorcycle keys to analytics event types through four fixed tables. Each public
 * lookup passes its own table to the shared Look, and an unlisted key comes back as nullopt.
 */
#include "world/RunTrackTables.h"

#include <array>
#include <utility>

namespace {
using T = TrackData::TrackType;
using Row = std::pair<std::string_view, T>;

// Scans from the top for an exact match, which is enough for tables this short; the first of two
// equal keys would win.
template <size_t N>
std::optional<T> Look(const std::array<Row, N>& rows, std::string_view key) {
    for (const auto& [k, v] : rows)
        if (k == key) return v;
    return std::nullopt;
}

// Keys mean something only within their table: "1002" is wolfClubUserCount here and
// fearlessUserCount in kMotorUsers. The row count is part of the type and must grow with the rows.
constexpr std::array<Row, 9> kWeaponUsers = {{
    {"1000", T::bootUserCount}, {"1001", T::bottleUserCount}, {"1002", T::wolfClubUserCount},
    {"1006", T::hamStickUserCount}, {"1007", T::golfUserCount}, {"1008", T::bigKnifeUserCount},
    {"1101", T::blueEagleUserCount}, {"1104", T::rustUserCount}, {"1105", T::pirateCannonUserCount},
}};
constexpr std::array<Row, 8> kMotorUsers = {{
    {"1002", T::fearlessUserCount}, {"1005", T::nitrogenWheelchairUserCount}, {"1006", T::leaperUserCount},
    {"1007", T::expeditionUserCount}, {"1010", T::bigEyeUserCount}, {"1014", T::yellowDuckUserCount},
    {"1018", T::tractorUserCount}, {"1019", T::tigerMountainUserCount},
}};
constexpr std::array<Row, 3> kMotorTrials = {{
    {"1002", T::fearlessTrialTimes}, {"1008", T::nitrogenWheelchairTrial}, {"1007", T::expeditionTrial},
}};
constexpr std::array<Row, 4> kWeaponTrials = {{
    {"1008", T::bigKnifeTrial}, {"1001", T::bottleTrialTimes}, {"1010", T::sawHammerTrial},
    {"1003", T::wolverineClawTrial},
}};
}  // namespace

std::optional<T> RunTrackTables::WeaponUser(std::string_view key) { return Look(kWeaponUsers, key); }
std::optional<T> RunTrackTables::MotorUser(std::string_view key) { return Look(kMotorUsers, key); }
std::optional<T> RunTrackTables::WeaponTrial(std::string_view key) { return Look(kWeaponTrials, key); }
std::optional<T> RunTrackTables::MotorTrial(std::string_view key) { return Look(kMotorTrials, key); }
