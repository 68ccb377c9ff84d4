#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "framework/PopupPanel.h"

// The redeem-code box. The valid codes come only from the remote document's
// "redeemInfo"; each code pays once per installation.
class RedeemPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<RedeemPanel>& d) { d.Name("RedeemPanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "RedeemBox";
    static constexpr const char* kGettedKeyPrefix = "__RedeemCodeGetted";

    struct RedeemCode {
        std::string code;  // lower-cased
        bool isGem = false;
        int count = 0;
        bool getted() const;
        void SetGetted() const;  // stores and saves
    };

    enum class Result { unknown, used, redeemed };

    // The remote switch "redeem" (off without a remote document).
    static bool canRedeem();
    // The codes of a "redeemInfo" array; any malformed element empties the
    // whole table.
    static std::map<std::string, RedeemCode> ParseCodes(const std::optional<engine::Json>& remote);
    static std::string LowerCase(std::string text);

    static void Create(engine::Transform* parent, std::function<void()> closeCallback);

    std::map<std::string, RedeemCode> redeemCodes;

    void Awake() override;
    // Checks the typed code; a valid unused one is marked used, reported and
    // its reward box opened (the reward is paid by that box).
    Result Redeem(const std::string& typed);
    // The "confirm" button: redeems the text typed in "InputField".
    Result OnPressConfirm();
};
