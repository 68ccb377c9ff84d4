#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The real-name and anti-addiction check of the TapTap client. The check is
// started for an account; its outcome arrives only through the registered
// callback, on the main thread, with a result code (500: the account may
// play) and a message, at start-up and again whenever the state changes.
class TapCompliance {
public:
    static constexpr int kLoginSuccess = 500;
    static constexpr int kExited = 1000;
    static constexpr int kPeriodRestrict = 1030;
    static constexpr int kDurationLimit = 1050;
    static constexpr int kAgeLimit = 1100;
    static constexpr int kInvalidClientOrNetworkError = 1200;

    using Callback = std::function<void(int code, const std::string& message)>;

    virtual ~TapCompliance() = default;

    virtual void RegisterCallback(Callback callback) = 0;
    virtual void Startup(const std::string& unionId) = 0;

    static TapCompliance& Instance();
    static void Install(std::shared_ptr<TapCompliance> compliance);
    static void ResetForTests();
};

}  // namespace engine
