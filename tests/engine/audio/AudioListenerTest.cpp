/*
 * Checks that the listener volume stays within 0 to 1 and that NaN never comes back out.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioListener.h"

TEST(AudioListenerTest, VolumeIsClamped) {
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.5f);
    engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    engine::AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    engine::AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The volume is static and outlives the test, so full volume is put back for later tests.
    engine::AudioListener::SetVolume(1.0f);
}
