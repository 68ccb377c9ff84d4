/*
 * Looks a key up in the string table and shapes the text for display.
 */
#include "framework/GameText.h"

#include "data/config/StringTemplate.h"
#include "engine/core/Log.h"
#include "framework/ArabicFixer.h"

std::string GameText::Raw(const std::string& key) {
    if (const StringTemplate::Ref row = StringTemplate::Tem(key)) return row->text;
    engine::Debug::LogError("GameManager.GetText: no text for key \"" + key + "\"");
    // The key stands in for the text, so a gap in the table shows on screen.
    return key;
}

std::string GameText::Get(const std::string& key) { return ArabicFixer::Fix(Raw(key)); }
