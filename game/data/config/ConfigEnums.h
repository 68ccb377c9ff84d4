/*
 * Defines the enumerations of the configuration tables and converts between their values and
 * names. Each enumeration has an EnumNames specialisation holding name and value pairs, and
 * EnumFromName and EnumName search that array, so a new enumeration needs just the enum and its
 * macro entry. The two are written separately: a value added to an enum but not to its list still
 * compiles, yet cannot be found by name and prints as a number.
 */
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Enumerations of the configuration tables. Value names are the exact texts
// the table fields use (GameRewardType's are Chinese words). None is also what
// an unusable enum field gives; Quantity is the count.

enum class VehicleType : int { None = -1, horse = 0, kart = 1, motor = 2, plane = 3, slide = 4, Quantity = 5 };

// Holds both None (-1) and none (3), which differ only in letter case. As names are compared
// exactly, the text "none" gives 3 and "None" gives -1.
enum class MotorCapacity : int { None = -1, acc = 0, fever = 1, lucky = 2, none = 3, rebound = 4, Quantity = 5 };

// None sits at -1 so that the real values count from 0 and Quantity equals their number, here 2.
enum class WeaponType : int { None = -1, gun = 0, stick = 1, Quantity = 2 };

enum class WeaponFeatures : int { None = -1, absorbHP = 0, critical = 1, revenge = 2, rob = 3, Quantity = 4 };

// BossTemplate looks for copter when it filters phase rows; the other types accept any existing
// row.
enum class BossType : int {
    None = -1, beast = 0, car = 1, copter = 2, dragon = 3, drone = 4, fighter = 5, tank = 6, Quantity = 7
};

// 奖券 ticket (pays flags), 金币 coin, 钻石 diamond (gem).
enum class GameRewardType : int { None = -1, 奖券 = 0, 金币 = 1, 钻石 = 2, Quantity = 3 };

// Zero is a real value, bonus, so a zero-initialised field would not read as None; a field that
// starts unset needs -1 explicitly.
enum class LevelType : int { None = -1, bonus = 0, boss = 1, normal = 2, Quantity = 3 };

// The value empty (0) can be written in a table, and is distinct from None (-1), which an unusable
// field gives.
enum class RecommendType : int { None = -1, empty = 0, motor = 1, weapon = 2, Quantity = 3 };

// Coin and gem are 0 and 1 here but 1 and 2 in GameRewardType, where the ticket comes first, so a
// cast between the two would change the reward.
enum class NewyearRewardType : int { None = -1, coin = 0, gem = 1, Quantity = 2 };

// Table texts are matched against the strings in the name list further down, not against these
// identifiers; renaming one does not rename the other.
enum class TaskType : int {
    None = -1, accelerate = 0, beat = 1, coin = 2, fullBloodPass = 3, meters = 4, pass = 5, treasure = 6, win = 7,
    Quantity = 8
};

// Shares names with TaskType but not all numbers: treasure is 6 there and 5 here. Convert between
// them by name, not by cast.
enum class UrgentTaskType : int {
    None = -1, accelerate = 0, beat = 1, gem = 2, hitObstacle = 3, jump = 4, treasure = 5, Quantity = 6
};

// Value names per enumeration, in value order.
template <typename E>
struct EnumNames;

// Writes the EnumNames specialisation of one enumeration. The pairs come in through __VA_ARGS__
// because the preprocessor also splits at commas inside braces. Naming the element type P lets
// std::to_array work out the length from the list. The semicolon after the struct is supplied
// where the macro is used.
#define MOTO_ENUM_NAMES(E, ...)                                                     \
    template <>                                                                     \
    struct EnumNames<E> {                                                           \
        using P = std::pair<std::string_view, E>;                                   \
        static constexpr auto values = std::to_array<P>({__VA_ARGS__});             \
    }

// None and Quantity are listed too, so EnumFromName accepts these two texts as well as the real
// values.
MOTO_ENUM_NAMES(VehicleType, {"None", VehicleType::None}, {"horse", VehicleType::horse}, {"kart", VehicleType::kart},
                {"motor", VehicleType::motor}, {"plane", VehicleType::plane}, {"slide", VehicleType::slide},
                {"Quantity", VehicleType::Quantity});
MOTO_ENUM_NAMES(MotorCapacity, {"None", MotorCapacity::None}, {"acc", MotorCapacity::acc},
                {"fever", MotorCapacity::fever}, {"lucky", MotorCapacity::lucky}, {"none", MotorCapacity::none},
                {"rebound", MotorCapacity::rebound}, {"Quantity", MotorCapacity::Quantity});
MOTO_ENUM_NAMES(WeaponType, {"None", WeaponType::None}, {"gun", WeaponType::gun}, {"stick", WeaponType::stick},
                {"Quantity", WeaponType::Quantity});
MOTO_ENUM_NAMES(WeaponFeatures, {"None", WeaponFeatures::None}, {"absorbHP", WeaponFeatures::absorbHP},
                {"critical", WeaponFeatures::critical}, {"revenge", WeaponFeatures::revenge},
                {"rob", WeaponFeatures::rob}, {"Quantity", WeaponFeatures::Quantity});
MOTO_ENUM_NAMES(BossType, {"None", BossType::None}, {"beast", BossType::beast}, {"car", BossType::car},
                {"copter", BossType::copter}, {"dragon", BossType::dragon}, {"drone", BossType::drone},
                {"fighter", BossType::fighter}, {"tank", BossType::tank}, {"Quantity", BossType::Quantity});
// Names are compared byte by byte, so the table text must have the same encoding as these
// literals.
MOTO_ENUM_NAMES(GameRewardType, {"None", GameRewardType::None}, {"奖券", GameRewardType::奖券},
                {"金币", GameRewardType::金币}, {"钻石", GameRewardType::钻石},
                {"Quantity", GameRewardType::Quantity});
MOTO_ENUM_NAMES(LevelType, {"None", LevelType::None}, {"bonus", LevelType::bonus}, {"boss", LevelType::boss},
                {"normal", LevelType::normal}, {"Quantity", LevelType::Quantity});
MOTO_ENUM_NAMES(RecommendType, {"None", RecommendType::None}, {"empty", RecommendType::empty},
                {"motor", RecommendType::motor}, {"weapon", RecommendType::weapon},
                {"Quantity", RecommendType::Quantity});
MOTO_ENUM_NAMES(NewyearRewardType, {"None", NewyearRewardType::None}, {"coin", NewyearRewardType::coin},
                {"gem", NewyearRewardType::gem}, {"Quantity", NewyearRewardType::Quantity});
MOTO_ENUM_NAMES(TaskType, {"None", TaskType::None}, {"accelerate", TaskType::accelerate}, {"beat", TaskType::beat},
                {"coin", TaskType::coin}, {"fullBloodPass", TaskType::fullBloodPass}, {"meters", TaskType::meters},
                {"pass", TaskType::pass}, {"treasure", TaskType::treasure}, {"win", TaskType::win},
                {"Quantity", TaskType::Quantity});
MOTO_ENUM_NAMES(UrgentTaskType, {"None", UrgentTaskType::None}, {"accelerate", UrgentTaskType::accelerate},
                {"beat", UrgentTaskType::beat}, {"gem", UrgentTaskType::gem},
                {"hitObstacle", UrgentTaskType::hitObstacle}, {"jump", UrgentTaskType::jump},
                {"treasure", UrgentTaskType::treasure}, {"Quantity", UrgentTaskType::Quantity});

#undef MOTO_ENUM_NAMES

// The value named exactly `name` (letter case matters), or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    // A linear search is enough here: the longest list, that of TaskType, has ten pairs.
    for (const auto& [n, v] : EnumNames<E>::values)
        if (n == name) return v;
    // An unknown text stays distinguishable from the text "None", which returns the value None.
    return std::nullopt;
}

// The value's name; a value without a name gives its decimal form.
template <typename E>
std::string EnumName(E value) {
    for (const auto& [n, v] : EnumNames<E>::values)
        if (v == value) return std::string(n);
    // For example, a BossType of 2 gives "copter", while one of 9 gives "9".
    return std::to_string(static_cast<int>(value));
}
