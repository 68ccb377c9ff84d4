#pragma once
#include <string>

#include "framework/StringConvertPackege.h"

// A message of the HTTP queue; MessageAPI names its server path.
class HttpPackage : public StringConvertPackege {
public:
    virtual std::string MessageAPI() const { return "Unknown"; }
};
