#pragma once
#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "data/config/ConfigManager.h"
#include "data/config/FieldReader.h"
#include "data/config/TableDictionary.h"
#include "data/config/TableText.h"

// Text form of a look-up key: text as is, integers in decimal, enum values
// by name.
namespace ConfigKey {
inline std::string Text(std::string_view key) { return std::string(key); }
inline std::string Text(const std::string& key) { return key; }
inline std::string Text(const char* key) { return std::string(key); }
template <std::integral I>
std::string Text(I key) {
    return std::to_string(key);
}
template <typename E>
    requires std::is_enum_v<E>
std::string Text(E key) {
    return EnumName(key);
}
}  // namespace ConfigKey

// Problems of a table text, each reported as one error line naming the table,
// the record and the field.
namespace ConfigTableReport {
void EmptyText(std::string_view table);
// Records separated by "%-%\r\n" would read as one record: reported once.
void CarriageReturns(std::string_view table);
// True when the record has a field for every column; otherwise logs which
// fields are missing (they read as empty).
bool CheckFieldCount(std::string_view table, std::span<const std::string_view> columns,
                     std::span<const std::string_view> fields, size_t recordNumber);
void EmptyRecord(std::string_view table, size_t recordNumber);
void DuplicateKey(std::string_view table, std::string_view key, size_t recordNumber);
}  // namespace ConfigTableReport

// Row-class pattern shared by all configuration tables. A row class Row
// derives from ConfigTable<Row> and provides
//   static constexpr std::string_view kTableName;          // asset name
//   static constexpr std::array<std::string_view, N> kColumns;  // after key
//   void Read(FieldReader&);                               // columns in order
// The table text is handed over by ConfigManager and parsed at the first
// look-up; rows are shared read-only and outlive a re-parse.
template <typename Row>
class ConfigTable {
public:
    using Ref = std::shared_ptr<const Row>;
    using Dictionary = TableDictionary<Row>;

    std::string key;

    static const Dictionary& msData() { return State().data; }
    static const std::string& sCSV() { return State().csv; }
    static bool sInitialized() { return State().initialized; }

    static void SetSerializeCsv(std::string csv) {
        State().csv = std::move(csv);
        State().initialized = false;
    }

    static void Serialize() {
        Storage& s = State();
        if (s.initialized) return;
        ConfigManager::Initialize();
        if (s.initialized) return;
        s.initialized = true;
        s.data.Clear();
        Parse(s);
    }

    // The row whose key is the keys' texts joined with ":", or nothing.
    template <typename... K>
        requires(sizeof...(K) >= 1)
    static Ref Tem(const K&... keys) {
        Serialize();
        std::string joined;
        ((joined += ConfigKey::Text(keys), joined += ':'), ...);
        joined.pop_back();
        return State().data.Find(joined);
    }

    // Rows, in table order, whose key + ":" starts with each key + ":";
    // no keys give every row.
    template <typename... K>
    static std::vector<Ref> Lis(const K&... keys) {
        Serialize();
        std::string prefix;
        ((prefix += ConfigKey::Text(keys), prefix += ':'), ...);
        std::vector<Ref> result;
        for (const Ref& row : State().data) {
            if (prefix.empty()) {
                result.push_back(row);
                continue;
            }
            if ((row->key + ':').starts_with(prefix)) result.push_back(row);
        }
        return result;
    }

    static const Dictionary& Dic() {
        Serialize();
        return State().data;
    }

    // Forgets text and rows (tests start from a fresh process state).
    static void ResetForTests() {
        State().data.Clear();
        State().csv.clear();
        State().initialized = false;
    }

private:
    struct Storage {
        Dictionary data;
        std::string csv;
        bool initialized = false;
    };

    static Storage& State() {
        static Storage storage;
        return storage;
    }

    static void Parse(Storage& s) {
        constexpr std::string_view table = Row::kTableName;
        if (s.csv.empty()) {
            ConfigTableReport::EmptyText(table);
            return;
        }
        if (s.csv.find('\r') != std::string::npos) {
            ConfigTableReport::CarriageReturns(table);
            std::erase(s.csv, '\r');
        }
        // Views into s.csv stay valid: nothing replaces this table's text
        // while its look-ups of other tables run.
        const std::vector<std::string_view> records = TableText::SplitRecords(s.csv);
        for (size_t i = 0; i < records.size(); ++i) {
            const size_t number = i + 1;
            if (records[i].empty()) {
                ConfigTableReport::EmptyRecord(table, number);
                continue;
            }
            const std::vector<std::string_view> fields = TableText::SplitFields(records[i]);
            ConfigTableReport::CheckFieldCount(table, Row::kColumns, fields, number);
            auto row = std::make_shared<Row>();
            row->key = std::string(fields[0]);
            FieldReader reader(fields);
            row->Read(reader);
            if (s.data.Contains(row->key)) {
                ConfigTableReport::DuplicateKey(table, row->key, number);
                continue;
            }
            s.data.Add(std::move(row));
        }
    }
};
