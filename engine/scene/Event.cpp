/*
 * Logs the failure text of an event handler under a common prefix.
 */
#include "engine/scene/Event.h"

#include "engine/core/Log.h"

namespace engine {

void LogEventHandlerFailure(const char* what) { Debug::LogException(std::string("event handler failed: ") + what); }

}  // namespace engine
