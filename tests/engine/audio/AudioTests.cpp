/*
 * Plays clips through sources in a test app and checks how long they sound, how loud they are and
 * who may control them. A source starts a sound and hands back a handle, which governs that one
 * sound and not the source. App time is stepped by hand, so lengths are checked without listening.
 * The last test loads clips from damaged files instead.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/app/Time.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

// The source keeps a pointer to the clip, so the clip must outlive it. The tests with a local clip
// therefore declare it before the app.
AudioSource& SourceOf(const AudioClip& clip) {
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.clip = &clip;
    return source;
}

TEST(AudioSource, PlaysForTheClipsLengthWhateverTheDevice) {
    for (const char* driver : {"dummy", "no such driver"}) {
        // The driver has to be chosen before the app opens its sound device.
        setenv("SDL_AUDIODRIVER", driver, true);
        TestApp app({.sound = true});
        const auto& clip = Catalogue::Get<AudioClip>("Sfx_Meow_1");
        // The string_view makes this compare the text; two plain char pointers would compare
        // addresses.
        const bool hasDevice = driver == std::string_view("dummy");
        EXPECT_EQ(Mixer::Current().GetSpeaker() != nullptr, hasDevice);
        EXPECT_EQ(app.TakeWarnings().size(), hasDevice ? 0u : 1u);

        // With game time frozen, the sound must still run out at its own length.
        Time::SetScale(0);
        const SoundHandle sound = SourceOf(clip).Play();
        app.Run(clip.Length() - 0.1);
        EXPECT_EQ(CountAllocations([&] { app.Step(); }), 0u);
        EXPECT_TRUE(sound.IsPlaying());
        app.Run(0.2);
        EXPECT_FALSE(sound.IsPlaying());
    }
}

TEST(AudioSource, LoopsUntilStoppedOrSwitchedOff) {
    const AudioClip clip(0.1f);
    TestApp app;
    AudioSource& source = SourceOf(clip);
    source.loop = true;
    const SoundHandle sound = source.Play();
    // Ten times the clip's length, so the sound would have ended long ago without the loop.
    app.Run(1);
    EXPECT_TRUE(source.IsPlaying());
    sound.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Play());
}

TEST(SoundHandle, LeavesTheSourcesNextSoundAlone) {
    const AudioClip clip(1);
    TestApp app;
    AudioSource& source = SourceOf(clip);
    const SoundHandle first = source.Play();
    const SoundHandle second = source.Play();
    // The second Play has replaced the first sound, so neither call may reach the source or what
    // it plays now.
    first.SetMute(true);
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(source.mute);

    source.Object().Destroy();
    app.Step();
    EXPECT_FALSE(second.IsPlaying());
}

TEST(AudioSource, FadesWithDistanceFromTheListener) {
    const AudioClip clip(1);
    TestApp app;
    Mixer::Current().listener = app.Spawn("position: [10, 0]").GetTransform();
    AudioSource& source = SourceOf(clip);
    source.volume = 0.8f;
    source.maxDistance = 4;
    // Distance plays no part until spatialBlend is set.
    EXPECT_EQ(source.Level(), SoundLevel{0.8f});

    source.spatialBlend = 1;
    const auto levelAt = [&](float x) {
        source.GetTransform().SetPosition2D({x, 0});
        return source.Level();
    };
    EXPECT_FLOAT_EQ(levelAt(10).volume, 0.8f);
    // Two units away with a maxDistance of 4 leaves half: 0.8 * (1 - 2 / 4) = 0.4.
    EXPECT_FLOAT_EQ(levelAt(12).volume, 0.4f);
    EXPECT_EQ(levelAt(14).volume, 0);
    EXPECT_LT(levelAt(8).pan, 0);
    source.mute = true;
    EXPECT_EQ(levelAt(10).volume, 0);
}

TEST(AudioClip, RefusesAFileThatIsCutShort) {
    TestApp app;
    const AssetLocation whole = Catalogue::Locations<AudioClip>("SFX").at(0);
    EXPECT_GT(AudioClip::Load(whole)->Length(), 0);

    const Bytes file = ReadFile(whole.path).value();
    const TempFolder temp;
    const AssetLocation cut{.path = temp.Path() + "/cut.ogg"};
    // Runs from an empty file to one that lacks only its last byte.
    for (const std::size_t size : {std::size_t{0}, std::size_t{27}, std::size_t{40}, file.size() - 1}) {
        ReplaceFile(cut.path, ByteView(file).first(size));
        EXPECT_THROW(AudioClip::Load(cut), ContentError) << size;
    }
}

}  // namespace
}  // namespace saltpaw
