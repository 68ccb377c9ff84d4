#pragma once
#include "base/TovuApplication.h"

// The two groups of bridge channels that the splash and the settings consult.
class ChannelGroups {
public:
    // ios_appstore, android_googleplay and android_huawei.
    static bool IsOversea(TovuApplication::Channel channel);
    // saffrell_h5, android_topon, ios_inland, android_vivo, android_oppo and
    // android_xiaomi: channels that show our own agreements.
    static bool IsMyselfChannel(TovuApplication::Channel channel);
};
