/*
 * Puts ConfigManager into a known state for the lifetime of one object and feeds it table texts
 * from a map. The constructor clears the manager, fills the map and installs a source that looks
 * names up there; the destructor takes the source away again. Both change process-wide state, so
 * two of these objects must not be alive at once.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "engine/core/Application.h"

// Serves table texts from memory. Every table gets a one-record text with
// empty fields unless the test gives its own; the assets asked for are
// recorded in order.
class SyntheticTables {
public:
    SyntheticTables() {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("English");
        for (const auto& table : ConfigManager::Tables())
            texts_[std::string(table.className)] = EmptyRecord(std::string(table.className));
        // The source captures this, so the object must stay where it is (hence no copying) and the
        // destructor has to clear the source.
        ConfigManager::SetTextSourceForTests([this](const std::string& name) -> std::optional<std::string> {
            // Recorded before the lookup, so a removed or unknown asset is listed as well.
            requested.push_back(name);
            auto it = texts_.find(name);
            if (it == texts_.end()) return std::nullopt;
            return it->second;
        });
    }
    ~SyntheticTables() {
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("");
    }
    SyntheticTables(const SyntheticTables&) = delete;
    SyntheticTables& operator=(const SyntheticTables&) = delete;

    // Records joined with the record separator, fields with the field one.
    static std::string Text(const std::vector<std::vector<std::string>>& records) {
        // {{"a", "1"}, {"b", "2"}} becomes "a%^%1%-%\nb%^%2". Nothing follows the last field or
        // record, and separators inside a value are not escaped.
        std::string text;
        for (size_t r = 0; r < records.size(); ++r) {
            if (r > 0) text += "%-%\n";
            for (size_t f = 0; f < records[r].size(); ++f) {
                if (f > 0) text += "%^%";
                text += records[r][f];
            }
        }
        return text;
    }

    void Set(const std::string& asset, std::string text) { texts_[asset] = std::move(text); }
    void Remove(const std::string& asset) { texts_.erase(asset); }

    std::vector<std::string> requested;

private:
    static std::string EmptyRecord(const std::string& table) {
        for (const auto& info : ConfigManager::Tables())
            if (info.className == table) {
                std::string text = "x";
                // One separator per column: three columns give "x%^%%^%%^%", which is the x and
                // three empty fields.
                for (size_t i = 0; i < info.columns.size(); ++i) text += "%^%";
                return text;
            }
        return "x";
    }

    std::map<std::string, std::string> texts_;
};
