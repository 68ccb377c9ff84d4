/*
 * Converts finished runs to and from single JSON lines and sums them up per mode. Line and Parse
 * are a pair: the key names and outcome texts in one must match the other. Rates counts runs into
 * one entry per mode, and RateLine prints such an entry as JSON.
 */
#include "devtools/AutoPlayerReport.h"

#include <cmath>

#include "engine/core/Json.h"

namespace {

// Fixed decimals, so equal runs print equal text.
double Rounded(double value, double scale) { return std::round(value * scale) / scale; }

// False when the key is absent or its value does not convert to T. Callers with an optional field
// ignore the result and keep the default.
template <class T>
bool Read(const engine::Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    try {
        out = it->get<T>();
    } catch (const engine::Json::exception&) {
        return false;
    }
    return true;
}

}  // namespace

const char* AutoPlayerReport::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::finished: return "finished";
        case Outcome::died: return "died";
        case Outcome::continuedAndFinished: return "continued and finished";
    }
    // Reached only by a value outside the enum.
    return "died";
}

// Compares against OutcomeName, so the texts live in one place. A new outcome must be added to
// this loop too, or its lines will not parse.
std::optional<AutoPlayerReport::Outcome> AutoPlayerReport::ParseOutcome(const std::string& name) {
    for (Outcome o : {Outcome::finished, Outcome::died, Outcome::continuedAndFinished})
        if (name == OutcomeName(o)) return o;
    return std::nullopt;
}

std::string AutoPlayerReport::Line(const Run& run) {
    engine::Json j;
    j["level"] = run.level;
    j["mode"] = run.mode;
    j["outcome"] = OutcomeName(run.outcome);
    j["rank"] = run.rank;
    // Two decimals: 12.3456 becomes 12.35.
    j["time"] = Rounded(run.time, 100);
    j["gems"] = run.gems;
    j["coins"] = run.coins;
    j["kills"] = run.kills;
    j["deaths"] = run.deaths;
    j["continues"] = run.continues;
    j["frames"] = run.frames;
    j["cpu_seconds"] = Rounded(run.cpuSeconds, 1000);
    if (!run.failure.empty()) j["failure"] = run.failure;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and lose the line.
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::optional<AutoPlayerReport::Run> AutoPlayerReport::Parse(const std::string& line) {
    // With exceptions off, bad input gives a discarded value, which the object check below turns
    // away.
    const engine::Json j = engine::Json::parse(line, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Run run;
    std::string outcome;
    // These three are required. The remaining fields may be missing and then keep the defaults of
    // Run.
    if (!Read(j, "level", run.level) || !Read(j, "mode", run.mode) || !Read(j, "outcome", outcome))
        return std::nullopt;
    const auto parsed = ParseOutcome(outcome);
    if (!parsed) return std::nullopt;
    run.outcome = *parsed;
    Read(j, "rank", run.rank);
    Read(j, "time", run.time);
    Read(j, "gems", run.gems);
    Read(j, "coins", run.coins);
    Read(j, "kills", run.kills);
    Read(j, "deaths", run.deaths);
    Read(j, "continues", run.continues);
    Read(j, "frames", run.frames);
    Read(j, "cpu_seconds", run.cpuSeconds);
    Read(j, "failure", run.failure);
    return run;
}

std::vector<AutoPlayerReport::ModeRate> AutoPlayerReport::Rates(const std::vector<Run>& runs) {
    std::vector<ModeRate> out;
    for (const Run& run : runs) {
        // The pointer is looked up afresh for each run, because push_back may move the entries.
        ModeRate* rate = nullptr;
        for (ModeRate& r : out)
            if (r.mode == run.mode) rate = &r;
        if (!rate) {
            out.push_back(ModeRate{run.mode});
            rate = &out.back();
        }
        ++rate->played;
        // Won and failed are counted apart: a finished run with a failure text adds to both.
        if (Won(run)) ++rate->won;
        if (!run.failure.empty()) ++rate->failed;
    }
    return out;
}

std::string AutoPlayerReport::RateLine(const ModeRate& rate) {
    engine::Json j;
    j["mode"] = rate.mode;
    j["played"] = rate.played;
    j["won"] = rate.won;
    j["failed"] = rate.failed;
    // Three decimals: 2 won of 3 played gives 0.667.
    j["win_rate"] = Rounded(rate.rate(), 1000);
    return j.dump();
}
