/*
 * Tests the sound player: effects addressed by id or key, background music with cross-fades, and
 * the mute switches. Requests go through SampleSound2D, where a resolver turns a key into clip and
 * playback settings, and end up in Sound2D, which owns the audio sources. Clips load
 * asynchronously, so a source is registered at once but plays only some frames later. For this
 * reason most tests call Settle before they ask what is playing.
 */
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/Sound2DKey2AudioProxy.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using engine::AudioSource;

// The sound player on an application object, the sound table as resolver
// and short generated clips under a temporary asset root: music of 5 s,
// effects of 0.1 s ("engine" loops).
class SoundPlayer : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        savedRoots_ = engine::AssetPaths::Roots();
        const auto root = dir_ / "assets";
        std::filesystem::create_directories(root / "Sounds");
        // The file names have to match the clips that the sound table gives for the keys used
        // below, such as "race" for key 2002.
        for (auto [name, seconds] : {std::pair{"home", 5.0f}, {"race", 5.0f}, {"click", 0.1f}, {"tile", 0.1f},
                                     {"fly", 0.1f}, {"engine", 0.1f}})
            WriteClip(root / "Sounds" / (std::string(name) + ".wav"), seconds);
        auto roots = savedRoots_;
        roots.insert(roots.begin(), root);
        engine::AssetPaths::SetRoots(roots);
        // Uses the real table as resolver, so the volumes, loops and delays expected in the tests
        // are the table's own values.
        SampleSound2D::OnKey2Audio() = &Sound2DKey2AudioProxy::OnKey2Audio;
        app_ = engine::GameObject::Create("__tovuapplication__");
        app_->AddComponent<Sound2D>();
    }
    void TearDown() override {
        // The roots are process-wide and must no longer name this test's temporary folder.
        engine::AssetPaths::SetRoots(savedRoots_);
        FrameworkFixture::TearDown();
    }

    static void WriteClip(const std::filesystem::path& file, float seconds) {
        const int rate = 8000;
        // The length is given in samples: 5 s at 8000 per second makes 40000, and 0.1 s makes 800.
        auto clip = engine::AudioClip::Create(file.stem().string(), static_cast<int>(seconds * rate), 1, rate);
        // A square wave with a period of 16 samples, which is 500 Hz at this rate. Its level of
        // 0.25 stays well inside the sample range.
        for (size_t i = 0; i < clip->data.size(); ++i) clip->data[i] = (i % 16 < 8) ? 0.25f : -0.25f;
        const auto bytes = clip->ToWav16();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    // Frames until the asynchronous clip loads have completed.
    void Settle() { engine_->RunFrames(3); }
    std::vector<AudioSource*> Playing() const { return engine::AudioMixer::Current()->PlayingSources(); }

    std::vector<std::filesystem::path> savedRoots_;
    engine::GameObject* app_ = nullptr;
};

TEST_F(SoundPlayer, EffectsStartedTogetherGetConsecutiveIdsAndTheirOwnSources) {
    const int32_t a = SampleSound2D::PlayEffect("1012");
    const int32_t b = SampleSound2D::PlayEffect("1001");
    EXPECT_EQ(b, a + 1);
    // The id is usable as soon as PlayEffect returns, before there is a clip to play.
    ASSERT_NE(Sound2D::QueryEffect(a), nullptr);
    EXPECT_NE(Sound2D::QueryEffect(a), Sound2D::QueryEffect(b));
    EXPECT_FALSE(Sound2D::IsEffectPlaying(a));  // clip still loading
    Settle();
    EXPECT_TRUE(Sound2D::IsEffectPlaying(a));
    EXPECT_TRUE(Sound2D::IsEffectPlaying(b));
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SoundPlayer, FinishedSourcesAreForgottenAndReused) {
    const int32_t a = SampleSound2D::PlayEffect("1012");
    const int32_t b = SampleSound2D::PlayEffect("1001");
    Settle();
    // Three times the length of the clips, so both have ended and the player has had frames in
    // which to clean up.
    engine_->RunSeconds(0.3f);  // both clips are over
    EXPECT_EQ(Sound2D::QueryEffect(a), nullptr);
    EXPECT_EQ(Sound2D::QueryEffect(b), nullptr);
    // An id that is no longer registered yields time zero rather than an error.
    EXPECT_EQ(Sound2D::GetEffectTime(a), 0.0f);
    const int32_t c = SampleSound2D::PlayEffect("1010");
    Settle();
    EXPECT_TRUE(Sound2D::IsEffectPlaying(c));
    EXPECT_EQ(Sound2D::effectSourceCount(), 2u);  // no new source
}

TEST_F(SoundPlayer, AStaleIdOfAReusedSourceCannotStopTheNewSound) {
    const int32_t old = SampleSound2D::PlayEffect("1012");
    Settle();
    AudioSource* source = Sound2D::QueryEffect(old);
    ASSERT_NE(source, nullptr);
    source->Stop();  // ends within the frame, before the player's clean-up
    const int32_t fresh = SampleSound2D::PlayEffect("1001");
    // The stopped source is handed out again within the same frame, so the old and the new id
    // briefly compete for one source. Taking it over must remove the old id.
    EXPECT_EQ(Sound2D::QueryEffect(fresh), source);
    EXPECT_EQ(Sound2D::QueryEffect(old), nullptr);
    Settle();
    // The old id no longer leads to the source, so this call must leave the new sound alone.
    Sound2D::StopEffect(old);
    EXPECT_TRUE(Sound2D::IsEffectPlaying(fresh));
}

TEST_F(SoundPlayer, AnEffectStoppedWhileItsClipLoadsNeverPlays) {
    const int32_t id = SampleSound2D::PlayEffect("3001");
    Sound2D::StopEffect(id);
    Settle();
    // The clip still arrives after the stop, but it must not start a source whose effect has been
    // cancelled.
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Sound2D::registeredEffectCount(), 0u);
}

TEST_F(SoundPlayer, LoopingEffectByKeyWithItsDelay) {
    SampleSound2D::StopEffect("3001");  // never played: nothing happens
    EXPECT_EQ(SampleSound2D::QueryEffect("3001"), nullptr);
    SampleSound2D::PlayEffect("3001");
    Settle();
    AudioSource* source = SampleSound2D::QueryEffect("3001");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    // A source waiting out its start delay is already found by key. After one more second the
    // delay is over and the sound itself is running.
    EXPECT_TRUE(source->isDelayed());
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    engine_->RunSeconds(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isDelayed());
    SampleSound2D::StopEffect("3001");
    EXPECT_EQ(SampleSound2D::QueryEffect("3001"), nullptr);
    // The source can still be read after the stop, since an effect source is kept for reuse and
    // not destroyed.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundPlayer, FailedClipLoadsLeaveNothingRegisteredAndTheSourceReusable) {
    engine::LogCapture log;
    SampleSound2D::PlayEffect("9999");
    Settle();
    EXPECT_EQ(Sound2D::registeredEffectCount(), 0u);
    SampleSound2D::PlayEffect("9999");
    Settle();
    // The second failed request took the same source as the first. If a failure kept its source
    // occupied, the count would be 2.
    EXPECT_EQ(Sound2D::effectSourceCount(), 1u);
}

TEST_F(SoundPlayer, WithoutAResolverNothingPlays) {
    SampleSound2D::OnKey2Audio() = nullptr;
    engine::LogCapture log;
    // Zero is the id returned when no sound was started.
    EXPECT_EQ(SampleSound2D::PlayEffect("1012"), 0);
    SampleSound2D::PlayBackground("2001", 1.0f, 1.0f);
    // One message for each refused request, the effect and the music.
    EXPECT_EQ(log.Count("必须做一个Key转audio信息的代理！"), 2);
    Settle();
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundPlayer, TheSameMusicKeepsPlayingAndAnotherCrossFades) {
    SampleSound2D::PlayBackground("2001", 1.0f, 1.0f);
    Settle();
    AudioSource* home = Sound2D::backgroundSource();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->isPlaying());
    EXPECT_TRUE(home->loop);
    // Longer than the fade-in of 1 s, so the volume has settled at the 0.8 that belongs to this
    // music.
    engine_->RunSeconds(1.2f);
    EXPECT_NEAR(home->volume, 0.8f, 1e-4f);
    const float position = home->time();

    SampleSound2D::PlayBackground("2001", 1.0f, 1.0f);  // a page creation
    EXPECT_EQ(Sound2D::backgroundSource(), home);
    engine_->Step();
    // A restart would have set the time back to the beginning, so a growing position shows that
    // the repeated request was ignored.
    EXPECT_GT(home->time(), position);  // no restart

    // The old source is destroyed at the end of its fade-out, after which the raw pointer must not
    // be used. The Ref can still be asked whether the object exists.
    const engine::Ref<AudioSource> oldTrack(home);
    SampleSound2D::PlayBackground("2002", 1.0f, 1.0f);
    Settle();
    AudioSource* race = Sound2D::backgroundSource();
    ASSERT_NE(race, home);
    EXPECT_TRUE(race->isPlaying());
    engine_->RunSeconds(0.45f);
    // About 0.45 s into the fade of 1 s, the old music has dropped from 0.8 to roughly 0.44 and
    // the new one has risen to 0.6 * 0.45 = 0.27. The tolerance of 0.05 absorbs the frames spent
    // in Settle.
    EXPECT_NEAR(oldTrack->volume, 0.8f * 0.5f, 0.05f);
    EXPECT_NEAR(race->volume, 0.6f * 0.45f, 0.05f);
    // Brings the total to at least 1.15 s, past the end of both fades.
    engine_->RunSeconds(0.7f);
    EXPECT_FALSE(oldTrack);  // destroyed after its fade-out
    EXPECT_NEAR(race->volume, 0.6f, 1e-4f);
}

TEST_F(SoundPlayer, FadesRunWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    SampleSound2D::PlayBackground("2001", 1.0f, 1.0f);
    Settle();
    // Time scale zero would freeze a fade that runs on game time, so reaching full volume shows
    // that unscaled time is used.
    engine_->RunSeconds(1.1f);
    EXPECT_NEAR(Sound2D::backgroundSource()->volume, 0.8f, 1e-4f);
}

TEST_F(SoundPlayer, OnlyTheLastOfQuickMusicRequestsPlays) {
    SampleSound2D::PlayBackground("2001", 1.0f, 0.0f);
    const engine::Ref<AudioSource> first(Sound2D::backgroundSource());
    SampleSound2D::PlayBackground("2002", 1.0f, 0.0f);  // before the first clip arrived
    Settle();
    // The first source may be destroyed or merely silent; both are accepted. Its clip arriving
    // late must not start it.
    EXPECT_FALSE(first.IsValid() && first->isPlaying());
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0], Sound2D::backgroundSource());
    EXPECT_EQ(Sound2D::lastClipResName(), "Audio/Sounds/race");
}

TEST_F(SoundPlayer, MutingMusicSilencesItWithoutARestart) {
    SampleSound2D::PlayBackground("2001", 0.0f, 0.0f);
    Settle();
    AudioSource* music = Sound2D::backgroundSource();
    Sound2D::SetBackgroundMute(true);
    EXPECT_TRUE(music->mute);
    // Muting leaves the source running, so the music is heard from its current position when the
    // mute is lifted.
    EXPECT_TRUE(music->isPlaying());
    // The switch is also written to the preferences, so it lasts beyond this player object.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBackgroundMute"), 1);
    Sound2D::SetBackgroundMute(false);
    EXPECT_FALSE(music->mute);
    EXPECT_EQ(Sound2D::backgroundSource(), music);
    Sound2D::StopBackground();
    EXPECT_FALSE(music->isPlaying());
    // Stopping also clears the name of the last clip, so the stopped music is no longer recorded
    // as the current one.
    EXPECT_EQ(Sound2D::lastClipResName(), "");
}

TEST_F(SoundPlayer, MuteSwitchesAreReadFromTheStoreOnceAndReachEverySource) {
    engine::PlayerPrefs::SetInt("IsSoundEffectMute", 1);
    EXPECT_TRUE(Sound2D::IsSoundEffectMute());
    engine::PlayerPrefs::SetInt("IsSoundEffectMute", 0);
    // The first query has cached the value, so later changes made directly in the store go
    // unnoticed. Code that wants to change the switch has to call SetSoundEffectMute.
    EXPECT_TRUE(Sound2D::IsSoundEffectMute());  // cached
    const int32_t id = SampleSound2D::PlayEffect("1012");
    Settle();
    // A source started while effects are muted takes on the mute, and the setter then lifts it on
    // the source already in use.
    EXPECT_TRUE(Sound2D::QueryEffect(id)->mute);
    Sound2D::SetSoundEffectMute(false);
    EXPECT_FALSE(Sound2D::QueryEffect(id)->mute);
}

}  // namespace
