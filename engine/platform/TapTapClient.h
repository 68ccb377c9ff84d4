#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The TapTap account client as the game sees it. Every answer arrives later,
// on the main thread. The installed client is the standalone one unless a
// test or a platform build installs another.
class TapTapClient {
public:
    struct CoreOptions {
        std::string clientId;
        std::string clientToken;
    };
    // The compliance module's start-up option.
    struct ComplianceOptions {
        bool showSwitchAccount = false;
        bool useAgeRange = false;
    };
    struct Account {
        std::string unionId;
        std::string openId;
        std::string name;
    };
    // How an asynchronous call ended.
    struct Result {
        enum class Kind { Completed, Cancelled, Failed };
        Kind kind = Kind::Completed;
        std::string message;  // of a failure
    };
    using LoginCallback = std::function<void(const Result&)>;
    using AccountCallback = std::function<void(const Result&, const std::optional<Account>&)>;

    virtual ~TapTapClient() = default;

    virtual void Init(const CoreOptions& core, const std::vector<ComplianceOptions>& modules) = 0;
    virtual bool initialized() const = 0;
    // Opens the login; completes, is cancelled, or fails with a message.
    virtual void LoginWithScopes(const std::vector<std::string>& scopes, LoginCallback done) = 0;
    // The logged-in account, or none.
    virtual void GetCurrentAccount(AccountCallback done) = 0;

    static TapTapClient& Instance();
    static void Install(std::shared_ptr<TapTapClient> client);
    // Back to a fresh standalone client.
    static void ResetForTests();
};

}  // namespace engine
