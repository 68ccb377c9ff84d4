/*
 * Sorts channels into two groups by fixed lists that do not overlap; a channel on neither list
 * gets false from both questions.
 */
#include "base/ChannelGroups.h"

bool ChannelGroups::IsOversea(TovuApplication::Channel channel) {
    using Channel = TovuApplication::Channel;
    return channel == Channel::ios_appstore || channel == Channel::android_googleplay ||
           channel == Channel::android_huawei;
}

bool ChannelGroups::IsMyselfChannel(TovuApplication::Channel channel) {
    using Channel = TovuApplication::Channel;
    switch (channel) {
        case Channel::saffrell_h5:
        case Channel::android_topon:
        case Channel::ios_inland:
        case Channel::android_vivo:
        case Channel::android_oppo:
        case Channel::android_xiaomi:
            return true;
        // A newly added channel lands here and stays outside the group until it is listed above.
        default:
            return false;
    }
}
