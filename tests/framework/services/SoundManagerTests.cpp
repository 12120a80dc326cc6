/*
 * Tests the sound manager with made-up clips, then measures the packed ones. SoundManagerTest
 * loads a small config and sound table, gives the manager one tune and one effect, and checks how
 * sources are taken, refused, reset and reused. The SoundTable test ties the packed table to the
 * packed clips. PackedClips decodes those clips with SDL_mixer, into samples from -1 to 1, and
 * measures level, loop seam, pitch and loudness. That decoding needs an open audio device, so its
 * fixture starts the app with sound.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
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
    // The tables are loaded before the manager is set up, since the config row gives the number of
    // effect sources. "Lost" has a row in the sound table but no clip under either label.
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
    // Relies on the music source being the first one the search finds below the manager.
    AudioSource& Music() { return *sounds.Object().GetComponentInChildren<AudioSource>(); }

    // Must stay above the manager, whose initialiser creates it in the scene of this app.
    TestApp app;
    SoundManager& sounds = SpawnComponent<SoundManager>();
};

TEST_F(SoundManagerTest, HasAFixedPoolAndStealsNoSource) {
    Initialize();
    // A second call changes nothing: the empty lists do not replace the clips, and the pool keeps
    // its two sources.
    sounds.Initialize({});
    sounds.PlayButtonClick();
    // The button click holds one source and the same clip is playing, so a call that forbids
    // duplicates is refused. The next call takes the second source, and the one after it finds
    // none left.
    EXPECT_FALSE(Tick(false));
    EXPECT_TRUE(Tick());
    EXPECT_FALSE(Tick());

    // The effect lasts one second, so both sources are free again.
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
    // The depth of 7 gives way to the camera's -10, while x and y stay. The effect is then 3 units
    // from the camera, as much as the third argument of the call, and its level there is 0.
    EXPECT_EQ(source->GetTransform().Position(), Vec3(3, 0, -10));
    EXPECT_EQ(source->Level().volume, 0);
    placed.SetMute(true);
    placed.Stop();

    // The source was left muted, looping and at level 0. Getting the same one back shows that a
    // new effect starts from its own row, at 0.5 and without a loop.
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
    // An unheard effect still holds its source and counts as playing, so a duplicate is refused.
    // The music does not follow the "SFX" preference and keeps its 0.25.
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
    // More than two lengths of the two-second tune, so it can still be playing only if it loops.
    app.Run(5);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST(SoundTable, GivesEveryRowAClipUnderTheRightLabel) {
    TestApp app;
    ContainerOf<SoundDatatable>::Current().LoadData(AsBytes(Catalogue::Get<TextAsset>("Sound").Bytes()));
    ASSERT_THAT(GetData<SoundDatatable>::FindAll(), Not(IsEmpty()));
    for (const SoundDatatable& row : GetData<SoundDatatable>::FindAll()) {
        // The prefix of the ID chooses the label and the key names the clip below it.
        const std::string label = row.ID.starts_with("Bgm_") ? "BGM/" : "SFX/";
        EXPECT_TRUE(Catalogue::Find<AudioClip>(label + row.key)) << row.ID;
        EXPECT_THAT(row.volume, AllOf(Gt(0), Le(1))) << row.ID;
    }
}

/// A packed clip as the speaker plays it: stereo frames at 44.1 kHz.
class DecodedClip {
public:
    static constexpr double kRate = 44100;

    explicit DecodedClip(const AssetLocation& location) {
        const std::string file = ReadContentFile(location.path);
        // SDL_mixer converts the file to the format of the open device. Reading the result as
        // 16-bit stereo at 44.1 kHz is right only for that format, which AreHeardWithoutClipping
        // checks. SDL_TRUE makes the call free the stream, and the text must live until it
        // returns.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
        // Leaves a clip of no frames. Sample divides by the number of frames, so Frames() has to
        // be checked first.
        if (!chunk) return;
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // The chunk's length is in bytes. Dividing by 32768 puts the lowest sample at exactly -1.
        for (std::size_t i = 0; i < chunk->alen / sizeof(std::int16_t); ++i) _samples.push_back(samples[i] / 32768.0);
        Mix_FreeChunk(chunk);
    }

    std::size_t Frames() const { return _samples.size() / 2; }
    // Left and right samples alternate, so side 1 of frame 5 is at index 11. A frame past the end
    // wraps to the start, which lets Bend measure across the loop's seam.
    double Sample(std::size_t frame, int side) const { return _samples[2 * (frame % Frames()) + side]; }

    double Peak() const {
        double peak = 0;
        for (const double sample : _samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    double MeanPowerDb() const {
        double power = 0;
        for (const double sample : _samples) power += sample * sample;
        // The small term keeps the logarithm finite: pure silence gives -200 dB.
        return 10 * std::log10(power / static_cast<double>(_samples.size()) + 1e-20);
    }

    /// How sharply the wave bends from frame `at` on: a click bends it far more than any sound around it.
    double Bend(std::size_t at) const {
        double bend = 0;
        for (const int side : {0, 1}) {
            // The second difference of three neighbouring samples. A steady slope such as 0.1,
            // 0.2, 0.3 gives 0, while a jump such as 0, 0, 0.5 gives 0.5.
            bend = std::max(bend, std::abs(Sample(at + 2, side) - 2 * Sample(at + 1, side) + Sample(at, side)));
        }
        return bend;
    }

    /// The power at one frequency over the first `seconds`, through a Hann window.
    double PowerAt(double hertz, double seconds) const {
        const auto count = std::min(Frames(), static_cast<std::size_t>(seconds * kRate));
        std::complex<double> sum;
        for (std::size_t i = 0; i < count; ++i) {
            // The window fades both ends of the excerpt, so that cutting it off does not spread
            // one note's power over its neighbours. The sum is not scaled by the count, so only
            // powers over the same stretch of a clip compare.
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / count);
            const double phase = -2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
            sum += window * (Sample(i, 0) + Sample(i, 1)) * std::polar(1.0, phase);
        }
        return std::norm(sum);
    }

private:
    std::vector<double> _samples;
};

class PackedClips : public Test {
protected:
    // Runs before the fixture builds its app, because SDL reads the variable when the audio device
    // is opened.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", true); }
    void SetUp() override { ASSERT_TRUE(Mixer::Current().GetSpeaker()); }

    DecodedClip Decode(std::string_view address) const {
        const std::vector<AssetLocation> locations = Catalogue::Locations<AudioClip>();
        const auto location = std::ranges::find(locations, address, &AssetLocation::address);
        if (location == locations.end()) throw std::invalid_argument(std::string(address));
        return DecodedClip(*location);
    }

    TestApp app{{.sound = true}};
};

TEST_F(PackedClips, AreHeardWithoutClipping) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(std::tuple(rate, format, channels), std::tuple(44100, AUDIO_S16SYS, 2));
    ASSERT_THAT(Catalogue::Locations<AudioClip>(), SizeIs(Gt(30)));
    for (const AssetLocation& location : Catalogue::Locations<AudioClip>()) {
        const DecodedClip clip(location);
        ASSERT_GT(clip.Frames(), 0u) << location.address;
        EXPECT_LT(clip.Peak(), 0.89) << location.address;        // 1 dB short of full scale.
        EXPECT_GT(clip.MeanPowerDb(), -40) << location.address;  // Nowhere near silent.
    }
}

TEST_F(PackedClips, TheMusicLoopsWithoutAClick) {
    for (const AssetLocation& location : Catalogue::Locations<AudioClip>("BGM")) {
        const DecodedClip track = Decode(location.address);
        ASSERT_GT(track.Frames(), 45 * DecodedClip::kRate) << location.address;
        // Across the seam, against the tenth of a second on either side of it.
        const std::size_t seam = track.Frames();
        const auto around = static_cast<std::size_t>(DecodedClip::kRate / 10);
        double bendAround = 0;
        for (std::size_t at = seam - around; at < seam + around; ++at) {
            // Bend reads three frames, so those starting at seam - 2 and seam - 1 reach across the
            // seam. They are left out here, or they would raise the very limit they are held to
            // below.
            if (at + 2 < seam || at > seam) bendAround = std::max(bendAround, track.Bend(at));
        }
        EXPECT_LT(std::max(track.Bend(seam - 2), track.Bend(seam - 1)), bendAround) << location.address;
    }
}

TEST_F(PackedClips, TheStackedDishesClimbAScale) {
    constexpr std::array kScale = {72, 74, 76, 77, 79, 81, 83, 84};  // C major, from C5.
    for (std::size_t dish = 0; dish < kScale.size(); ++dish) {
        const DecodedClip clip = Decode(fmt::format("SFX/Sfx_StackingCuisine_{}", dish + 1));
        std::array<double, kScale.size()> powers{};
        // The scale is in MIDI notes, where 69 is 440 Hz and 12 steps double the frequency: 72
        // gives 440 * 2^(3/12), about 523 Hz. The strongest of the eight must be the dish's own
        // note.
        for (std::size_t i = 0; i < kScale.size(); ++i)
            powers[i] = clip.PowerAt(440 * std::exp2((kScale[i] - 69) / 12.0), 0.3);
        EXPECT_EQ(std::ranges::max_element(powers) - powers.begin(), dish) << "dish " << dish + 1;
    }
}

TEST_F(PackedClips, TheTwoTunesAreEquallyLoudInPlay) {
    ContainerOf<SoundDatatable>::Current().LoadData(AsBytes(Catalogue::Get<TextAsset>("Sound").Bytes()));
    const auto level = [&](std::string_view name) {
        const SoundDatatable& row = GetData<SoundDatatable>::Find(name);
        // Adds the row's volume in decibels to the clip's own level: a volume of 0.5 takes off
        // about 6 dB.
        return Decode("BGM/" + row.key).MeanPowerDb() + 20 * std::log10(row.volume);
    };
    EXPECT_NEAR(level("Bgm_Tycoon_1"), level("Bgm_Diving_1"), 1.5);
}

}  // namespace
}  // namespace saltpaw
