#pragma once
#include <optional>
#include <string_view>

#include "base/TrackData.h"

// The counted analytics events of a run: who rides with which weapon and
// motorcycle, and which trial offers were made. Keys outside the tables
// send nothing.
class RunTrackTables {
public:
    static std::optional<TrackData::TrackType> WeaponUser(std::string_view weaponKey);
    static std::optional<TrackData::TrackType> MotorUser(std::string_view motorKey);
    static std::optional<TrackData::TrackType> WeaponTrial(std::string_view weaponKey);
    static std::optional<TrackData::TrackType> MotorTrial(std::string_view motorKey);
};
