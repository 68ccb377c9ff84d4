/*
 * Keeps recorded exceptions in memory and, when enabled, routes std::terminate through the same
 * recording before the process aborts. Init must come first for anything to be recorded, on the
 * terminate path too. The handler that enabling replaces is kept in the shared state, so that
 * disabling can put it back.
 */
#include "engine/platform/CrashReport.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CrashReportState {
    bool initialized = false;
    bool handler = false;
    bool debug = false;
    std::string appId;
    std::vector<std::string> recorded;
    std::terminate_handler previous = nullptr;
};

CrashReportState& State() {
    static CrashReportState state;
    return state;
}

// A terminate handler must not return, hence the abort. Rethrowing the current exception reveals
// its type: a std::runtime_error with the text disk full is recorded as "uncaught exception: disk
// full".
[[noreturn]] void OnTerminate() {
    std::string what = "terminate without an exception";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            what = "uncaught exception of unknown type";
        }
    }
    CrashReport::RecordException(what);
    std::abort();
}

}  // namespace

void CrashReport::Init(std::string_view appId) {
    CrashReportState& s = State();
    s.initialized = true;
    s.appId = std::string(appId);
    Debug::LogVerbose(std::string("CrashReport: started") + (s.appId.empty() ? " without an app id" : ""));
}

bool CrashReport::initialized() { return State().initialized; }
const std::string& CrashReport::appId() { return State().appId; }

void CrashReport::EnableExceptionHandler(bool enabled) {
    CrashReportState& s = State();
    // Without this check a second enable would save OnTerminate as the previous handler, and the
    // earlier one could not be restored.
    if (enabled == s.handler) return;
    if (enabled) {
        s.previous = std::set_terminate(&OnTerminate);
    } else {
        std::set_terminate(s.previous);
        s.previous = nullptr;
    }
    s.handler = enabled;
}

bool CrashReport::exceptionHandlerEnabled() { return State().handler; }

void CrashReport::SetDebug(bool debug) { State().debug = debug; }
bool CrashReport::debug() { return State().debug; }

void CrashReport::RecordException(std::string_view what) {
    CrashReportState& s = State();
    if (!s.initialized) return;
    s.recorded.emplace_back(what);
    Debug::LogException("CrashReport: " + std::string(what));
}

const std::vector<std::string>& CrashReport::recorded() { return State().recorded; }

void CrashReport::ResetForTests() {
    // Comes first, because the handler to restore is held in the state that is cleared next.
    EnableExceptionHandler(false);
    State() = CrashReportState{};
}

}  // namespace engine
