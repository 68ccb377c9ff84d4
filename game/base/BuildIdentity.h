#pragma once
#include <string>

#include "base/TovuApplication.h"

// The values that identify the build and the device: channel, app tag and
// device id.
class BuildIdentity {
public:
    virtual ~BuildIdentity() = default;
    virtual TovuApplication::Channel channel() const = 0;
    virtual std::string appTag() const = 0;
    virtual std::string udid() const = 0;
};
