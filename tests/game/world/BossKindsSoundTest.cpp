// The flying bosses' sounds: the engine loop "1029" while the boss lives and
// the gun "1030" of each volley, faded out when the volley ends.
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/SampleSound2D.h"
#include "framework/Sound2D.h"
#include "framework/Sound2DKey2AudioProxy.h"
#include "game/world/BossKindsFixture.h"

namespace boss_kinds {
namespace {

// The sound player on an application object, resolving keys through the sound table.
class BossKindSoundTest : public BossKindsFixture {
protected:
    void SetUp() override {
        BossKindsFixture::SetUp();
        Sound2D::ResetForTests();
        SampleSound2D::ResetForTests();
        SampleSound2D::OnKey2Audio() = &Sound2DKey2AudioProxy::OnKey2Audio;
        engine::GameObject::Create("__tovuapplication__")->AddComponent<Sound2D>();
    }
    void TearDown() override {
        BossKindsFixture::TearDown();
        Sound2D::ResetForTests();
        SampleSound2D::ResetForTests();
        SampleSound2D::OnKey2Audio() = nullptr;
    }
    static bool Playing(const char* key) {
        const engine::AudioSource* s = SampleSound2D::QueryEffect(key);
        return s && s->isPlaying();
    }
};

TEST_F(BossKindSoundTest, TheCopterHumsWhileItLivesAndItsGunFadesAfterEachVolley) {
    Row r;
    r.attackCD = 1;
    r.attackMinComb = r.attackMaxComb = 3;
    r.attackCombInterval = 0.12f;
    auto* copter = MakeBoss<BossCopter>(Template(BossType::copter, r, 6));
    Run(0.2f);  // the clips load
    ASSERT_TRUE(Playing("1029"));
    EXPECT_FALSE(Playing("1030"));
    copter->Play();
    Run(r.attackCD + 0.1f);
    ASSERT_TRUE(Playing("1030")) << "the gun runs through the volley";
    const float loud = SampleSound2D::QueryEffect("1030")->volume;
    EXPECT_GT(loud, 0.1f);
    Run(0.14f + 0.15f);  // the last shot, then half of the fade
    const float fading = SampleSound2D::QueryEffect("1030")->volume;
    EXPECT_LT(fading, loud);
    EXPECT_GT(fading, 0.0f);
    Run(0.3f);
    EXPECT_NEAR(SampleSound2D::QueryEffect("1030")->volume, 0.0f, 1e-4f);
    engine::Object::Destroy(copter);
    Run(0.1f);
    EXPECT_FALSE(Playing("1029")) << "the hum stops with the boss";
}

}  // namespace
}  // namespace boss_kinds
