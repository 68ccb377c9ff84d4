/*
 * Logs the text behind the prefix "Tips: "; position, font size and duration have no effect.
 */
#include "dialogs/Tips.h"

#include "engine/core/Log.h"

void Tips::Show(const std::string& text, float, int, float) { engine::Debug::Log("Tips: " + text); }
