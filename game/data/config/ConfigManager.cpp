/*
 * Chooses the game language and hands each configuration table its CSV text. Initialize runs once:
 * it fixes the language, sets the font region, works out one asset name per table and passes each
 * text on through the function pointers in Tables(). TableAssets follows the order of Tables(),
 * which lets Initialize pair the two by index. The language and its handlers share one state
 * object, so a handler must be added before Initialize to influence the language stored there.
 */
#include "data/config/ConfigManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Font.h"
#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/ActivityExchangeTemplate.h"
#include "data/config/AITemplate.h"
#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/HatTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MessageTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/QualityTemplate.h"
#include "data/config/SigninTemplate.h"
#include "data/config/SoundTemplate.h"
#include "data/config/StringTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/TaskTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"

namespace {

// Whose forms the shared Chinese characters take in this language's texts.
engine::Font::CjkRegion CjkRegionOf(const std::string& language) {
    if (language == "japanese") return engine::Font::CjkRegion::Japanese;
    if (language == "korean") return engine::Font::CjkRegion::Korean;
    if (language == "chinesetraditional") return engine::Font::CjkRegion::TraditionalChinese;
    // Languages without a case above, English included, end here as well as "chinese".
    return engine::Font::CjkRegion::SimplifiedChinese;
}

struct ManagerState {
    bool initialized = false;
    std::string language;
    ConfigManager::LanguageConvertEvent languageConvert;
    ConfigManager::TextSource textSource;
};

ManagerState& State() {
    // Built at the first call, so a handler can be added during static initialisation elsewhere
    // without depending on the order of source files.
    static ManagerState state;
    return state;
}

std::string Lower(std::string text) {
    // std::tolower takes an int that must fit an unsigned char or be EOF; a negative char passed
    // directly would be undefined behaviour.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The lambdas capture nothing and so convert to the plain function pointers of TableInfo, which
// lets unrelated row classes stand in one vector.
template <typename T>
ConfigManager::TableInfo Info() {
    return ConfigManager::TableInfo{
        T::kTableName, T::kColumns, [](std::string csv) { T::SetSerializeCsv(std::move(csv)); },
        [] { T::Serialize(); }, [] { return T::msData().size(); }, [] { T::ResetForTests(); }};
}

}  // namespace

int ConfigManager::LanguageConvertEvent::Add(Handler handler) {
    // Ids are not reused, even after Clear, so an old id cannot remove a newer handler.
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void ConfigManager::LanguageConvertEvent::Remove(int id) {
    // An id that is not registered removes nothing.
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void ConfigManager::LanguageConvertEvent::Clear() { handlers_.clear(); }

std::string ConfigManager::LanguageConvertEvent::Invoke(const std::string& language) const {
    std::string result = language;
    // Handlers are not chained: each gets the original language, not the result before it. Empty
    // ones are skipped, so the input comes back when none can be called. A handler must not add or
    // remove handlers, as that would invalidate this loop.
    for (const auto& [id, handler] : handlers_)
        if (handler) result = handler(language);
    return result;
}

bool ConfigManager::sInitialized() { return State().initialized; }

ConfigManager::LanguageConvertEvent& ConfigManager::onLanguageConvert() { return State().languageConvert; }

const std::string& ConfigManager::language() { return State().language; }

const std::vector<ConfigManager::TableInfo>& ConfigManager::Tables() {
    // A new row class has to be listed here, or Initialize gives it no text.
    static const std::vector<TableInfo> tables = {
        Info<ActivityChallengeRewardTemplate>(),
        Info<ActivityChallengeTemplate>(),
        Info<ActivityExchangeTemplate>(),
        Info<AITemplate>(),
        Info<BossAttributeTemplate>(),
        Info<BossTemplate>(),
        Info<CombKillTemplate>(),
        Info<ConstantTemplate>(),
        Info<HatTemplate>(),
        Info<LevelTemplate>(),
        Info<MainTemplate>(),
        Info<MessageTemplate>(),
        Info<MotorcycleAttributeTemplate>(),
        Info<MotorcycleTemplate>(),
        Info<NewyearLotteryRewardTemplate>(),
        Info<NewyearLotteryTemplate>(),
        Info<QualityTemplate>(),
        Info<SigninTemplate>(),
        Info<SoundTemplate>(),
        Info<StringTemplate>(),
        Info<SuitTemplate>(),
        Info<TaskTemplate>(),
        Info<ThemeListTemplate>(),
        Info<ThemeTemplate>(),
        Info<UrgentTaskTemplate>(),
        Info<WeaponAttributeTemplate>(),
        Info<WeaponMotionTemplate>(),
        Info<WeaponTemplate>(),
    };
    return tables;
}

std::string ConfigManager::ChooseLanguage() {
    std::string language = Lower(engine::Application::systemLanguage());
    // A system language such as "chinesetraditional" is reduced to "chinese" too, so from here the
    // traditional variant is reached only when a handler returns its name.
    if (language.find("chinese") != std::string::npos) language = "chinese";
    // The result is taken as it comes, without lower-casing. The asset look-ups compare exactly,
    // so handlers have to return lower-case names.
    if (!State().languageConvert.empty()) language = State().languageConvert.Invoke(language);
    return language;
}

std::string ConfigManager::StringTableAsset(std::string_view language) {
    static const std::pair<std::string_view, std::string_view> variants[] = {
        {"arabic", "StringTemplate_Arabic"},
        {"chinese", "StringTemplate_Chinese"},
        {"chinesetraditional", "StringTemplate_ChineseTraditional"},
        {"farsi", "StringTemplate_Farsi"},
        {"french", "StringTemplate_French"},
        {"german", "StringTemplate_German"},
        {"japanese", "StringTemplate_Japanese"},
        {"korean", "StringTemplate_Korean"},
        {"portuguese", "StringTemplate_Portuguese"},
        {"russian", "StringTemplate_Russian"},
    };
    for (const auto& [name, asset] : variants)
        if (name == language) return std::string(asset);
    // Languages without an entry, such as English, use the plain table name.
    return std::string(StringTemplate::kTableName);
}

// Fewer languages have a variant here than in StringTableAsset: japanese has its own texts but
// takes the default banner table.
std::string ConfigManager::CombKillTableAsset(std::string_view language) {
    if (language == "chinese") return "CombKillTemplate_Chinese";
    if (language == "chinesetraditional") return "CombKillTemplate_ChineseTraditional";
    if (language == "korean") return "CombKillTemplate_Korean";
    return std::string(CombKillTemplate::kTableName);
}

std::vector<std::string> ConfigManager::TableAssets(std::string_view language) {
    std::vector<std::string> assets;
    for (const TableInfo& table : Tables()) {
        // The class name doubles as the asset name except for the two tables that vary by
        // language.
        if (table.className == StringTemplate::kTableName)
            assets.push_back(StringTableAsset(language));
        else if (table.className == CombKillTemplate::kTableName)
            assets.push_back(CombKillTableAsset(language));
        else
            assets.emplace_back(table.className);
    }
    return assets;
}

std::string ConfigManager::GetConfigText(const std::string& name) {
    // A source that has been set replaces the resources completely; a name it does not know is not
    // looked up there.
    std::optional<std::string> text =
        State().textSource ? State().textSource(name) : engine::Resources::LoadText(name);
    if (!text) {
        engine::Debug::LogError("Config table asset \"" + name + "\" is missing");
        // The caller goes on with an empty text, so one missing asset does not keep the other
        // tables from loading.
        return std::string();
    }
    return std::move(*text);
}

void ConfigManager::Initialize() {
    ManagerState& state = State();
    if (state.initialized) return;
    // Set before the work starts, so a call that returns here during loading, for example from a
    // language handler, leaves at once instead of recursing.
    state.initialized = true;
    state.language = ChooseLanguage();
    engine::Font::SetDefaultCjkRegion(CjkRegionOf(state.language));
    const std::vector<std::string> assets = TableAssets(state.language);
    const std::vector<TableInfo>& tables = Tables();
    for (size_t i = 0; i < tables.size(); ++i) tables[i].setSerializeCsv(GetConfigText(assets[i]));
}

void ConfigManager::SetTextSourceForTests(TextSource source) { State().textSource = std::move(source); }

// The text source stays in place across a reset, while language handlers are dropped and have to
// be added again before the next Initialize.
void ConfigManager::ResetForTests() {
    ManagerState& state = State();
    state.initialized = false;
    state.language.clear();
    state.languageConvert.Clear();
    for (const TableInfo& table : Tables()) table.reset();
}
