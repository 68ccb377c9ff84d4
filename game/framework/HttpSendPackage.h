#pragma once
#include <memory>

#include "framework/HttpPackage.h"
#include "framework/HttpRevPackage.h"

// A message posted to the server; RelevantRevPackage receives the answer.
class HttpSendPackage : public HttpPackage {
public:
    virtual std::shared_ptr<HttpRevPackage> RelevantRevPackage() const { return nullptr; }
};
