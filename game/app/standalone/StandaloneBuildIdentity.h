#pragma once
#include <string>

#include "base/BuildIdentity.h"

// Channel and app tag from the player's store ("channel", default
// "saffrell_h5"; "app_tag", default empty), the device id from the engine.
class StandaloneBuildIdentity : public BuildIdentity {
public:
    TovuApplication::Channel channel() const override;
    std::string appTag() const override;
    std::string udid() const override;

private:
    // The last unknown stored channel, logged once.
    mutable std::string reportedBadChannel_;
};
