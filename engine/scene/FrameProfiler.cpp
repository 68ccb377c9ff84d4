/*
 * Adds up time and call counts in two maps, one keyed by script type and pass, the other by label
 * text. Add does not look at the enabled flag, so callers such as Scope test it first. Readable
 * names are built only when Totals runs, which keeps demangling out of the timed path.
 */
#include "engine/scene/FrameProfiler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

const char* PassName(FrameProfiler::Pass pass) {
    switch (pass) {
        case FrameProfiler::Pass::FixedUpdate: return "FixedUpdate";
        case FrameProfiler::Pass::Update: return "Update";
        case FrameProfiler::Pass::LateUpdate: return "LateUpdate";
    }
    return "?";
}

double Seconds(FrameProfiler::Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

void FrameProfiler::Reset() {
    scripts_.clear();
    labels_.clear();
}

void FrameProfiler::Add(const std::type_index& type, Pass pass, Clock::duration spent) {
    // The first call for a key creates a zeroed slot.
    Slot& slot = scripts_[{type, pass}];
    slot.spent += spent;
    ++slot.calls;
}

void FrameProfiler::Add(const char* label, Clock::duration spent) {
    Slot& slot = labels_[label];
    slot.spent += spent;
    ++slot.calls;
}

std::string FrameProfiler::TypeName(const std::type_index& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // A nonzero status means demangling failed; the raw type name is used then.
    std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Scripts of the engine's own namespace read without it.
    if (text.rfind("engine::", 0) == 0) text.erase(0, 8);
    return text;
}

std::vector<FrameProfiler::Entry> FrameProfiler::Totals() const {
    std::vector<Entry> out;
    for (const auto& [key, slot] : scripts_)
        out.push_back({TypeName(key.first) + "." + PassName(key.second), Seconds(slot.spent), slot.calls});
    for (const auto& [label, slot] : labels_) out.push_back({label, Seconds(slot.spent), slot.calls});
    // Entries with equal times come in no fixed order.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.seconds > b.seconds; });
    return out;
}

}  // namespace engine
