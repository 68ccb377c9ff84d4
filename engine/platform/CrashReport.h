#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stand-in crash-report client: it sends nothing anywhere. Once started it
// can install a terminate handler that writes the pending exception to the
// log, and every recorded exception goes to the log as an exception line.
class CrashReport {
public:
    static void Init(std::string_view appId);
    static bool initialized();
    static const std::string& appId();

    // Installs (true) or removes (false) the handler for uncaught exceptions.
    static void EnableExceptionHandler(bool enabled);
    static bool exceptionHandlerEnabled();

    static void SetDebug(bool debug);
    static bool debug();

    // Writes "CrashReport: <what>" as an exception line; ignored before Init.
    static void RecordException(std::string_view what);
    // Exceptions recorded since start (tests read them).
    static const std::vector<std::string>& recorded();

    static void ResetForTests();
};

}  // namespace engine
