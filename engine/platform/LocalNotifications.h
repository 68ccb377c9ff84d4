#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stand-in local-notification scheduler: nothing is ever shown. It records
// what the game schedules and clears, so the reminder plan can be checked.
class LocalNotifications {
public:
    struct Pending {
        std::string text;
        double waitSeconds = 0;
    };

    static void Register();
    static bool registered();
    static void Schedule(std::string_view text, double waitSeconds);
    static void ClearAll();

    static const std::vector<Pending>& pending();
    static int clearCount();
    static void ResetForTests();
};

}  // namespace engine
