/*
 * Turns the remote document's code table into a map when the panel awakes, then checks the typed
 * text against it on the confirm button. Codes and input are both lower-cased, so matching ignores
 * case. A valid code is flagged as used under a key of its own before RewardPanel opens, and that
 * box does the paying. Unknown and used codes only bring up a tip and leave the panel open for
 * another try.
 */
#include "activities/RedeemPanel.h"

#include <algorithm>
#include <cctype>

#include "base/PlatformBridge.h"
#include "base/SDKControllerBase.h"
#include "base/TovuApplication.h"
#include "data/state/GameManager.h"
#include "dialogs/Tips.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "activities/RewardPanel.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"

// The key joins the prefix and the lower-cased code, so "AbC" and "abc" share one flag. A code
// without a stored flag reads as the default 0, meaning unused.
bool RedeemPanel::RedeemCode::getted() const { return SDKControllerBase::GetInt(kGettedKeyPrefix + code, 0) == 1; }

void RedeemPanel::RedeemCode::SetGetted() const {
    SDKControllerBase::SetInt(kGettedKeyPrefix + code, 1);
    engine::PlayerPrefs::Save();
}

bool RedeemPanel::canRedeem() {
    const TovuApplication* bridge = PlatformBridge::Existing();
    return bridge && bridge->GetRemoteBool("redeem", false);
}

std::string RedeemPanel::LowerCase(std::string text) {
    // std::tolower is only defined for EOF and unsigned char values, so the lambda takes each byte
    // as unsigned; a negative char would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::map<std::string, RedeemPanel::RedeemCode> RedeemPanel::ParseCodes(const std::optional<engine::Json>& remote) {
    std::map<std::string, RedeemCode> codes;
    if (!remote || !remote->is_object()) return codes;
    const auto info = remote->find("redeemInfo");
    if (info == remote->end() || !info->is_array()) {
        engine::Debug::LogError("RedeemPanel: the remote document has no \"redeemInfo\" array");
        return codes;
    }
    for (const engine::Json& element : *info) {
        if (!element.is_object() || !element.contains("code") || !element.contains("type") ||
            !element.contains("count") || !element["count"].is_number_integer()) {
            engine::Debug::LogError("RedeemPanel: malformed \"redeemInfo\" element " + element.dump());
            return {};
        }
        const engine::Json& code = element["code"];
        const engine::Json& type = element["type"];
        RedeemCode row;
        // A code given as a JSON number is taken as its printed form, so 2024 matches the typed
        // text "2024".
        row.code = LowerCase(code.is_string() ? code.get<std::string>() : code.dump());
        // Any type other than the string "gem" pays coins.
        row.isGem = type.is_string() && type.get<std::string>() == "gem";
        row.count = element["count"].get<int>();
        // When a code is listed twice, the later element replaces the earlier one.
        codes[row.code] = row;
    }
    return codes;
}

void RedeemPanel::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<RedeemPanel>(
        kLayout, parent,
        [closeCallback](RedeemPanel* panel) {
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

void RedeemPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    engine::GameObject* go = gameObject();
    if (auto* confirm = OrukUtils::FindComponent<CustomButton>(go, "confirm"))
        confirm->onClick.Add([self = engine::Ref<RedeemPanel>(this)] {
            if (self) self->OnPressConfirm();
        });
    if (auto* cancel = OrukUtils::FindComponent<CustomButton>(go, "cancel"))
        cancel->onClick.Add([self = engine::Ref<RedeemPanel>(this)] {
            if (self) self->Close();
        });
    if (auto* placeholder = OrukUtils::FindComponent<engine::Text>(go, "Placeholder"))
        placeholder->text = GameManager::GetText("@3010");
    const TovuApplication* bridge = PlatformBridge::Existing();
    // Without a bridge or a remote document the map stays empty, and every typed code is then
    // answered as unknown.
    redeemCodes = ParseCodes(bridge ? bridge->GetRemoteOriginalJsonData() : std::nullopt);
}

RedeemPanel::Result RedeemPanel::OnPressConfirm() {
    auto* field = OrukUtils::FindComponent<engine::InputField>(gameObject(), "InputField");
    return Redeem(field ? field->text() : std::string());
}

RedeemPanel::Result RedeemPanel::Redeem(const std::string& typed) {
    const auto found = redeemCodes.find(LowerCase(typed));
    if (found == redeemCodes.end()) {
        Tips::Show(GameManager::GetText("@3016"), 500, 32, 2);
        return Result::unknown;
    }
    const RedeemCode& code = found->second;
    if (code.getted()) {
        Tips::Show(GameManager::GetText("@3015"), 500, 32, 2);
        return Result::used;
    }
    // The flag is stored before the reward box is opened, so a second press on confirm ends in the
    // used branch instead of opening another box.
    code.SetGetted();
    GameManager::Track("gt_redeemcode", "redeemcode", code.code);
    RewardPanel::Create(code.isGem ? RewardPanel::RewardType::gem : RewardPanel::RewardType::coin, code.count);
    Close();
    return Result::redeemed;
}
