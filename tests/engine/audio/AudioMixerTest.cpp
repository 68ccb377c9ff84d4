/*
 * Checks how sources are mixed, how their playback position moves, and how clips are read from WAV
 * data and from the game's sound table. The fixture builds sources around constant clips, so the
 * level of an output frame tells which sources were heard in it. Time passes in two ways: Mix
 * pulls frames directly, while RunFrames lets the engine advance playback with no output buffer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// At the default rate one frame lasts a millisecond, so frame counts read directly as time.
std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = 1000) {
    auto c = AudioClip::Create("constant", frames, 1, rate);
    std::fill(c->data.begin(), c->data.end(), value);
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    AudioSource* Source(std::shared_ptr<AudioClip> clip, float volume = 1.0f) {
        auto* go = GameObject::Create("sound");
        auto* s = go->AddComponent<AudioSource>();
        // Turned off so that a source stays silent until the test calls Play.
        s->playOnAwake = false;
        s->clip = std::move(clip);
        s->volume = volume;
        return s;
    }
    std::vector<float> Mix(int frames, float listener = 1.0f) {
        std::vector<float> out(static_cast<size_t>(frames));
        // Mono at 1000 Hz matches the clips from Constant, so each output frame uses up one clip
        // frame.
        mixer().Mix(out.data(), frames, 1, 1000, listener);
        return out;
    }
    AudioMixer& mixer() { return engine_.Service<AudioMixer>(); }
    Engine engine_{EngineOptions{0.1f}};
};

}  // namespace

TEST_F(AudioTest, TwoSourcesAddUpScaledByTheirVolumesAndTheListener) {
    Source(Constant(0.25f, 100))->Play();
    Source(Constant(0.5f, 100), 0.5f)->Play();
    auto out = Mix(10);
    // 0.25 at full volume plus 0.5 at half volume is 0.5. The listener at 0.5 then halves the sum
    // to 0.25.
    EXPECT_NEAR(out[0], 0.5f, 1e-5f);
    EXPECT_NEAR(out[9], 0.5f, 1e-5f);
    out = Mix(10, 0.5f);
    EXPECT_NEAR(out[0], 0.25f, 1e-5f);
    // Only 20 of the 100 frames have been used, so both sources are still playing.
    EXPECT_EQ(mixer().PlayingSources().size(), 2u);
}

TEST_F(AudioTest, MutedSourcesKeepTimeButAddNothingAndLoudMixesClamp) {
    AudioSource* muted = Source(Constant(0.9f, 100));
    muted->mute = true;
    muted->Play();
    Source(Constant(0.9f, 100))->Play();
    Source(Constant(0.9f, 100))->Play();
    const auto out = Mix(20);
    // The two audible sources add up to 1.8, which is cut to 1. The muted one still moves on by 20
    // frames, or 0.02 s.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(muted->time(), 0.02f, 1e-4f);
}

TEST_F(AudioTest, DelayedPlayIsPlayingWhileWaitingAndStartsOnTime) {
    AudioSource* s = Source(Constant(0.5f, 100));
    // The delay is 5 frames, so frames 0 to 4 are silent and frame 5 is the first with sound.
    s->PlayDelayed(0.005f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->isDelayed());
    const auto out = Mix(10);
    EXPECT_FLOAT_EQ(out[4], 0.0f);
    EXPECT_NEAR(out[5], 0.5f, 1e-5f);
    EXPECT_FALSE(s->isDelayed());
}

TEST_F(AudioTest, ClipsEndOrLoop) {
    AudioSource* once = Source(Constant(0.5f, 10));
    AudioSource* looped = Source(Constant(0.25f, 10));
    looped->loop = true;
    once->Play();
    looped->Play();
    // Both clips are 10 frames long. Frame 9 holds 0.5 + 0.25, frame 15 only the looped 0.25, and
    // after 25 frames the loop is 5 frames into its third pass.
    const auto out = Mix(25);
    EXPECT_NEAR(out[9], 0.75f, 1e-5f);
    EXPECT_NEAR(out[15], 0.25f, 1e-5f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.005f, 1e-4f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopRewinds) {
    AudioSource* s = Source(Constant(0.5f, 100));
    s->Play();
    Mix(10);
    s->Pause();
    // Mixing goes on during the pause, but the position must stay at the 10 frames played before
    // it.
    EXPECT_FLOAT_EQ(Mix(10)[0], 0.0f);
    EXPECT_NEAR(s->time(), 0.01f, 1e-4f);
    s->UnPause();
    EXPECT_NEAR(Mix(10)[0], 0.5f, 1e-5f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, HeadlessFramesAdvancePlaybackOnTheUnscaledClock) {
    AudioSource* s = Source(Constant(0.5f, 500));  // half a second
    s->Play();
    engine_.RunFrames(3);  // 0.3 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3f, 0.01f);
    // Six frames make 0.6 s, past the clip's 0.5 s, so the source ends without Mix ever being
    // called.
    engine_.RunFrames(3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto* go = GameObject::Create("music");
    // The object is inactive while the component is added, so the clip is in place before play on
    // awake takes effect.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Constant(0.1f, 1000);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioClipTest, WavRoundTripAndBadFiles) {
    auto c = AudioClip::Create("tone", 64, 2, 22050);
    // The samples run from -0.4 to about 0.46, inside the range that 16 bits can store without
    // clipping.
    for (size_t i = 0; i < c->data.size(); ++i) c->data[i] = static_cast<float>(i % 7) / 7.0f - 0.4f;
    auto back = AudioClip::FromWav(c->ToWav16(), "tone.wav");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->frequency, 22050);
    ASSERT_EQ(back->samples(), 64);
    // A 16-bit step is about 1/32768, so the tolerance allows roughly two steps of rounding.
    for (size_t i = 0; i < c->data.size(); ++i) EXPECT_NEAR(back->data[i], c->data[i], 1.0f / 16000.0f);

    // Must exist before the bad loads below, so that it catches their messages.
    LogCapture log;
    EXPECT_FALSE(AudioClip::FromWav({'R', 'I', 'F', 'F'}, "short.wav"));
    std::vector<unsigned char> noData = c->ToWav16();
    // In a plain PCM file the RIFF header takes 12 bytes and the format chunk 24, so a cut at 36
    // ends right before the data chunk.
    noData.resize(36);
    EXPECT_FALSE(AudioClip::FromWav(noData, "cut.wav"));
    EXPECT_TRUE(log.Contains("short.wav"));
    EXPECT_TRUE(log.Contains("no data chunk"));
}

// The game's sound table names a clip for every key; each must load, in
// the format the game ships (22.05 kHz mono), music long enough to loop.
TEST(AudioClipTest, EverySoundKeyOfTheTableHasAClip) {
    std::ifstream table(std::string(MOTO_TEST_SOURCE_DIR) + "/assets-src/tables/SoundTemplate.tsv");
    ASSERT_TRUE(table);
    std::string line;
    bool header = false;
    int rows = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a comment holds the column names, not a sound.
        if (!header) {
            header = true;
            continue;
        }
        const std::string key = line.substr(0, line.find('\t'));
        auto clip = AudioClip::Load("Sounds/" + key);
        ASSERT_TRUE(clip) << key;
        EXPECT_EQ(clip->frequency, 22050) << key;
        EXPECT_EQ(clip->channels, 1) << key;
        // The first character of the key separates music from effects: keys starting with 2 need
        // at least 2 s, the rest at most 1.5 s.
        if (key[0] == '2')
            EXPECT_GE(clip->length(), 2.0f) << key;
        else
            EXPECT_LE(clip->length(), 1.5f) << key;
        ++rows;
    }
    // Keeps the test from passing on a table with few or no rows, where the loop would check next
    // to nothing.
    EXPECT_GT(rows, 40);
}
