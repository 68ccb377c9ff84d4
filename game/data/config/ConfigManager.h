#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Hands the text of every configuration table to its row class, once per
// process, at the first look-up of any table. Parsing is left to each table.
class ConfigManager {
public:
    // Multicast hook on the chosen language: every handler receives the
    // language; the result of the last handler is used.
    class LanguageConvertEvent {
    public:
        using Handler = std::function<std::string(const std::string&)>;
        int Add(Handler handler);
        void Remove(int id);
        void Clear();
        bool empty() const { return handlers_.empty(); }
        std::string Invoke(const std::string& language) const;

    private:
        std::vector<std::pair<int, Handler>> handlers_;
        int nextId_ = 1;
    };

    // What tests and the data check need to know of each table.
    struct TableInfo {
        std::string_view className;
        std::span<const std::string_view> columns;  // after the key
        void (*setSerializeCsv)(std::string);
        void (*serialize)();
        size_t (*rowCount)();
        void (*reset)();
    };

    static bool sInitialized();
    static LanguageConvertEvent& onLanguageConvert();

    // Once per process: chooses the language and hands each table its text.
    static void Initialize();

    // The whole text of the text asset `name`; empty (with an error line) when
    // the asset is missing.
    static std::string GetConfigText(const std::string& name);

    // Language choice from the system language and the hook.
    static std::string ChooseLanguage();
    static std::string StringTableAsset(std::string_view language);
    static std::string CombKillTableAsset(std::string_view language);
    // The language chosen by Initialize (empty before).
    static const std::string& language();

    // The 28 tables in loading order.
    static const std::vector<TableInfo>& Tables();
    // Asset names of the 28 tables for a language, in loading order.
    static std::vector<std::string> TableAssets(std::string_view language);

    // Tests: where table texts come from (nothing restores the resources),
    // and a fresh, uninitialised state with every table forgotten.
    using TextSource = std::function<std::optional<std::string>(const std::string& name)>;
    static void SetTextSourceForTests(TextSource source);
    static void ResetForTests();
};
