#pragma once
#include <string>

#include "framework/INetPackage.h"

// A message that turns into text and back (JSON for the default convertor).
class StringConvertPackege : public INetPackage {
public:
    // The message as text; an empty object unless a message has fields.
    virtual std::string ToText() const { return "{}"; }
    // Fills the message from `text`; false (and a logged reason) when unreadable.
    virtual bool FromText(const std::string& /*text*/) { return true; }
};
