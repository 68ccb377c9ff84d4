// Configuration tables: the first byte picks one of the tables, the rest is
// its text, parsed by the table's own row class.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "data/config/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        moto_fuzz::QuietLog();
        ConfigManager::SetTextSourceForTests([](const std::string&) { return std::optional<std::string>(""); });
        ConfigManager::Initialize();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const auto& tables = ConfigManager::Tables();
    const auto& table = tables[data[0] % tables.size()];
    table.reset();
    table.setSerializeCsv(std::string(moto_fuzz::Text(data + 1, size - 1)));
    table.serialize();
    (void)table.rowCount();
    table.reset();
    return 0;
}
