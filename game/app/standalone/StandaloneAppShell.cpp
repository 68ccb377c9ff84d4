/*
 * Turns each request to the host application into one debug log line and returns at once, without
 * checking any argument.
 */
#include "app/standalone/StandaloneAppShell.h"

#include "engine/core/Log.h"

void StandaloneAppShell::SendEmail(const std::string& subject, const std::string& recipients,
                                   const std::string& emailBody) {
    engine::Debug::Log("SendEmail: subject:" + subject + "  recipients:" + recipients +
                       " emailBody:" + emailBody);
}

// The pair goes into the log only; nothing is stored here for a later read.
void StandaloneAppShell::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    engine::Debug::Log("向原生代码写入 Key:" + key + " Value:" + value);
}

// Control returns to the caller, so code after a quit request still runs.
void StandaloneAppShell::QuitApp() { engine::Debug::Log("QuitApp"); }
void StandaloneAppShell::RateByUrl() { engine::Debug::Log("RateByUrl"); }
void StandaloneAppShell::RateInGame() { engine::Debug::Log("RateInGame"); }

void StandaloneAppShell::Share(const std::string& text, const std::string& imagePath) {
    engine::Debug::Log(text + " -  " + imagePath);
}
