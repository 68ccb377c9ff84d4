#pragma once
#include "framework/IHttpDataConvertor.h"

// The plain convertor: the body is the message's JSON text, the answer is
// read as JSON text into the relevant message.
class JsonHttpDataConvertor : public IHttpDataConvertor {
public:
    std::string ConvertSendNetDataToBytes(const HttpSendPackage& sendNetPackage, const Header& httpHeader) override;
    std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> relevantRevPackage,
                                                   const std::string& revNetPackageJson,
                                                   const Header& httpHeader) override;
};
