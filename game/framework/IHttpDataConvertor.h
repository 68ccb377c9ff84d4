#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/HttpRevPackage.h"
#include "framework/HttpSendPackage.h"

// Turns a posted message into a request body and an answer into its message.
class IHttpDataConvertor {
public:
    using Header = std::map<std::string, std::string>;

    IHttpDataConvertor() = default;
    IHttpDataConvertor(const IHttpDataConvertor&) = delete;
    IHttpDataConvertor& operator=(const IHttpDataConvertor&) = delete;
    virtual ~IHttpDataConvertor() = default;

    virtual std::string ConvertSendNetDataToBytes(const HttpSendPackage& sendNetPackage, const Header& httpHeader) = 0;
    // Fills `relevantRevPackage` (may be null) from the answer text; returns
    // it, or null when the answer cannot be read.
    virtual std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> relevantRevPackage,
                                                           const std::string& revNetPackageJson,
                                                           const Header& httpHeader) = 0;
};
