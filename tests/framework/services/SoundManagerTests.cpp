#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/GetData.h"
#include "framework/services/sound/SoundDatatable.h"
#include "framework/services/sound/SoundManager.h"
#include "tests/framework/services/Helpers.h"
#include "tests/support/Allocations.h"

namespace saltpaw {
namespace {

using namespace testing;

class SoundManagerTest : public Test {
protected:
    void Initialize(std::string config = R"([{"ID": "SFX_AUDIOSOURCE_MAX_COUNT", "value": "2"}])") {
        ContainerOf<CommonConfigDatatable>::Current().LoadJson(std::move(config));
        ContainerOf<SoundDatatable>::Current().LoadJson(R"([{"ID": "Sfx_ButtonClick", "key": "tick", "volume": 0.5},
            {"ID": "Lost", "key": "lost", "volume": 1}, {"ID": "Theme", "key": "tune", "volume": 0.25}])");
        sounds.Initialize({.bgm = {&Catalogue::Add("BGM", "tune", std::make_unique<AudioClip>(2))},
                           .sfx = {&Catalogue::Add("SFX", "tick", std::make_unique<AudioClip>(1))},
                           .camera = &app.Spawn("position: [0, 0, -10]").GetTransform()});
    }

    SoundHandle Tick(bool isAllowDuplicate = true) {
        return sounds.PlaySFX("Sfx_ButtonClick", isAllowDuplicate, false);
    }
    AudioSource& Music() { return *sounds.Object().GetComponentInChildren<AudioSource>(); }

    TestApp app;
    SoundManager& sounds = SpawnComponent<SoundManager>();
};

TEST_F(SoundManagerTest, HasAFixedPoolAndStealsNoSource) {
    Initialize();
    sounds.Initialize({});
    sounds.PlayButtonClick();
    EXPECT_FALSE(Tick(false));
    EXPECT_TRUE(Tick());
    EXPECT_FALSE(Tick());

    app.Run(1.1);
    EXPECT_FALSE(sounds.IsSFXPlaying("tick"));
    EXPECT_EQ(CountAllocations([&] { Tick(false); }), 0u);
    EXPECT_TRUE(sounds.IsSFXPlaying("tick"));
}

TEST_F(SoundManagerTest, PlacesEffectsAtTheCamerasDepthAndResetsTheSourceAfterwards) {
    Initialize();
    const SoundHandle placed = sounds.PlaySFX("Sfx_ButtonClick", {3, 0, 7}, 3, true, true);
    AudioSource* source = placed.Source();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetTransform().Position(), Vec3(3, 0, -10));
    EXPECT_EQ(source->Level().volume, 0);
    placed.SetMute(true);
    placed.Stop();

    EXPECT_EQ(Tick().Source(), source);
    EXPECT_EQ(source->Level(), SoundLevel{0.5f});
    EXPECT_FALSE(source->loop);
}

TEST_F(SoundManagerTest, PlaysOnUnheardWhenThePreferenceIsOff) {
    Preferences::Current().SetInt("SFX", 0);
    Initialize();
    const SoundHandle sound = Tick();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound.Source()->volume, 0);
    EXPECT_FALSE(Tick(false));
    sounds.PlayBGM("Theme");
    EXPECT_EQ(Music().volume, 0.25f);
}

TEST_F(SoundManagerTest, OnlyNotesAMissingClipOrRow) {
    Initialize();
    const InfoLog log;
    EXPECT_FALSE(sounds.PlaySFX("Lost", true, false));
    sounds.PlayBGM("Lost");
    EXPECT_THAT(log.lines,
                ElementsAre("lost is not Contained sfxAudioClipsDic", "lost is not Contained bgmAudioClipsDic"));
    EXPECT_FALSE(sounds.PlaySFX("Unknown", {0, 0, 0}, 1, true, false));
}

TEST_F(SoundManagerTest, LoopsMusicEvenWithNoEffectSources) {
    Initialize("[]");
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    EXPECT_FALSE(Tick());
    sounds.PlayBGM("Theme");
    app.Run(5);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST(SoundTable, GivesEveryRowAClipUnderTheRightLabel) {
    TestApp app;
    ContainerOf<SoundDatatable>::Current().LoadData(AsBytes(Catalogue::Get<TextAsset>("Sound").Bytes()));
    ASSERT_THAT(GetData<SoundDatatable>::FindAll(), Not(IsEmpty()));
    for (const SoundDatatable& row : GetData<SoundDatatable>::FindAll()) {
        const std::string label = row.ID.starts_with("Bgm_") ? "BGM/" : "SFX/";
        EXPECT_TRUE(Catalogue::Find<AudioClip>(label + row.key)) << row.ID;
        EXPECT_THAT(row.volume, AllOf(Gt(0), Le(1))) << row.ID;
    }
}

}  // namespace
}  // namespace saltpaw
