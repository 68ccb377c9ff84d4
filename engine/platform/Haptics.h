#pragma once

namespace engine {

// Stand-in haptics: the device has no vibration motor here. Each impact is
// counted and written to the log at debug level only.
class Haptics {
public:
    enum class Strength { Light = 0, Medium = 1, Heavy = 2 };
    static void Impact(Strength strength);
    static int impactCount();
    static void ResetForTests();
};

}  // namespace engine
