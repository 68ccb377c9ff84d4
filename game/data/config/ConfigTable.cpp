/*
 * Writes the error lines for problems in the table texts, naming the table and, where one is
 * concerned, the record. CheckFieldCount also makes a decision and returns whether the record is
 * long enough; the other functions only log, and leave skipping or dropping to their caller.
 */
#include "data/config/ConfigTable.h"

#include "engine/core/Log.h"

namespace ConfigTableReport {

void EmptyText(std::string_view table) {
    // ConfigManager::GetConfigText also gives an empty text for a missing asset, so this line can
    // follow the one logged there.
    engine::Debug::LogError("Config table " + std::string(table) + ": the table text is empty (missing asset?)");
}

void CarriageReturns(std::string_view table) {
    engine::Debug::LogError("Config table " + std::string(table) +
                            ": the table text has carriage-return line endings; they are dropped (save it with "
                            "plain line feeds)");
}

bool CheckFieldCount(std::string_view table, std::span<const std::string_view> columns,
                     std::span<const std::string_view> fields, size_t recordNumber) {
    const size_t needed = columns.size() + 1;  // key + columns
    // Surplus fields pass without a message; only a short record is reported.
    if (fields.size() >= needed) return true;
    // Field 0 is the key, so field n belongs to columns[n - 1]. With 2 columns, 3 fields are
    // needed; a record of 2 lacks field 2, and the message names columns[1].
    const size_t firstMissing = fields.size();  // field index
    engine::Debug::LogError("Config table " + std::string(table) + ", record " + std::to_string(recordNumber) +
                            " (key \"" + std::string(fields.empty() ? std::string_view() : fields[0]) + "\"): " +
                            std::to_string(fields.size()) + " fields of " + std::to_string(needed) +
                            "; field " + std::to_string(firstMissing) + " \"" +
                            std::string(columns[firstMissing - 1]) + "\" and later read as empty");
    return false;
}

void EmptyRecord(std::string_view table, size_t recordNumber) {
    engine::Debug::LogError("Config table " + std::string(table) + ", record " + std::to_string(recordNumber) +
                            ": empty record (separator after the last record?); skipped");
}

void DuplicateKey(std::string_view table, std::string_view key, size_t recordNumber) {
    // The key is quoted in the message so that stray spaces in it can be seen.
    engine::Debug::LogError("Config table " + std::string(table) + ", record " + std::to_string(recordNumber) +
                            ", field 0 \"key\": duplicate key \"" + std::string(key) + "\"; the first row is kept");
}

}  // namespace ConfigTableReport
