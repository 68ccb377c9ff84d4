#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Where the frame loop's processor time goes: each script callback is
// charged to its script type and pass ("Motorcycle.FixedUpdate"), each engine
// hook to the label it was added with ("physics", "ui"), and the schedulers
// to their own names. Off by default; while off the loop only reads the flag
// once per pass.
class FrameProfiler {
public:
    enum class Pass { FixedUpdate, Update, LateUpdate };
    struct Entry {
        std::string label;
        double seconds = 0;
        int64_t calls = 0;
    };
    using Clock = std::chrono::steady_clock;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    void Reset();

    void Add(const std::type_index& type, Pass pass, Clock::duration spent);
    void Add(const char* label, Clock::duration spent);

    // Every label with its time and calls, the most expensive first.
    std::vector<Entry> Totals() const;
    // The readable name of a script type ("MotorcycleAI").
    static std::string TypeName(const std::type_index& type);

    // Times the enclosing block under `label` when the profiler is on.
    class Scope {
    public:
        Scope(FrameProfiler& profiler, const char* label)
            : profiler_(profiler.enabled() ? &profiler : nullptr), label_(label) {
            if (profiler_) start_ = Clock::now();
        }
        ~Scope() {
            if (profiler_) profiler_->Add(label_, Clock::now() - start_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameProfiler* profiler_;
        const char* label_;
        Clock::time_point start_{};
    };

private:
    struct Slot {
        Clock::duration spent{};
        int64_t calls = 0;
    };
    bool enabled_ = false;
    std::map<std::pair<std::type_index, Pass>, Slot> scripts_;
    std::map<std::string, Slot> labels_;
};

}  // namespace engine
