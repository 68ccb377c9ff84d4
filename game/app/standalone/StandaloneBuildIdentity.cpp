/*
 * Answers who this build is by reading the player's store and the engine's device id afresh on
 * each call, so a changed stored channel takes effect at the next question.
 */
#include "app/standalone/StandaloneBuildIdentity.h"

#include "base/SDKControllerBase.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

TovuApplication::Channel StandaloneBuildIdentity::channel() const {
    const std::string stored = SDKControllerBase::GetString("channel", "saffrell_h5");
    if (auto parsed = TovuApplication::ParseChannel(stored)) return *parsed;
    // The same bad value is logged once while it stays stored; a different bad value is logged
    // again. The member is mutable because this method is const.
    if (reportedBadChannel_ != stored) {
        reportedBadChannel_ = stored;
        engine::Debug::LogError("Stored channel \"" + stored +
                                "\" is not a known channel; saffrell_h5 is used");
    }
    return TovuApplication::Channel::saffrell_h5;
}

std::string StandaloneBuildIdentity::appTag() const { return SDKControllerBase::GetString("app_tag", ""); }

std::string StandaloneBuildIdentity::udid() const { return engine::SystemInfo::deviceUniqueIdentifier(); }
