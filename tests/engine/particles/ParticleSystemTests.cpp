/*
 * Plays a small tree of particle systems, a silent root with one emitting child, and checks how
 * many particles live, when the root reports that it stopped, what a replay costs and where a
 * particle is drawn. The tests drive the root alone and read the results from the child, the stop
 * counter or a screenshot, so they also show that playing and stopping reach the whole tree.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

class Particles : public testing::Test {
protected:
    /// A main system that only leads one child with these settings.
    ParticleSystem& Effect(std::string_view settings) {
        SceneObject& root = app.Spawn("{components: {ParticleSystem: {}}, children: [{components: {ParticleSystem: {" +
                                      std::string(settings) + "}}}]}");
        child = root.GetTransform().Children().front()->Object().GetComponent<ParticleSystem>();
        // The counter belongs to the fixture and is not reset here, so it adds up over all effects
        // of a test, while child points to the latest one.
        root.GetComponent<ParticleSystem>()->stopped += [this] { ++stops; };
        return *root.GetComponent<ParticleSystem>();
    }

    TestApp app;
    ParticleSystem* child = nullptr;
    int stops = 0;
};

TEST_F(Particles, EmitByBurstsAndRatesUpToTheLimit) {
    // A life of 9 outlasts the run, so the count is all that was born. The looping bursts give 2 +
    // 3 + 2 + 3 + 2 = 12, and rate 10 over 0.55 gives 6, as births at 0, 0.1 and so on up to 0.5
    // do.
    const std::pair<const char*, std::size_t> cases[] = {
        {"burst: 5", 5},
        {"burst: {0: 2, 0.5: 3}, loop: true", 12},
        {"burst: 5, delay: 3", 0},
        {"rate: 10, duration: 0.55", 6},
        {"rate: 1000, maxParticles: 20", 20},
        {"rate: 1, loop: true, prewarm: true", 9},
        {"ratePerUnit: 1, loop: true", 13},
        {"burst: 5, emits: false", 0},
    };
    for (const auto& [settings, count] : cases) {
        ParticleSystem& main = Effect(std::string("life: 9, ") + settings);
        main.Play();
        for (int frame = 0; frame < 135; ++frame) {
            // The root ends at 0.1 * 134 = 13.4 units, from which ratePerUnit: 1 makes 13
            // particles.
            main.GetTransform().SetPosition2D({0.1f * static_cast<float>(frame), 0});
            app.Step();
        }
        EXPECT_EQ(child->ParticleCount(), count) << settings;
    }
}

TEST_F(Particles, ReportStoppedOnceWhenTheLastParticleOfTheTreeIsGone) {
    ParticleSystem& main = Effect("rate: 20, loop: true, life: 0.5");
    main.Play();
    app.Run(2);
    // Clearing and playing again at once must not count as a stop.
    main.Stop(StopBehavior::StopEmittingAndClear);
    main.Play();
    app.Run(2);
    main.Stop();
    // The pause freezes the particles that are left, so the tree does not run empty and nothing is
    // reported, however long it lasts.
    main.Pause();
    app.Run(2);
    EXPECT_EQ(stops, 0);
    main.Play();
    main.Stop();
    // The youngest particle lives for 0.5: after 0.4 it is still there, after 0.55 it is gone.
    app.Run(0.4);
    EXPECT_EQ(stops, 0);
    app.Run(0.15);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(main.IsPlaying());
}

TEST_F(Particles, ReportStoppedWhenSwitchedOffOrPlayedWhileOff) {
    ParticleSystem& main = Effect("rate: 20, loop: true");
    main.Play();
    app.Run(1);
    main.Object().SetActive(false);
    // No step lies between switching off and this check, so the report must come from within
    // SetActive.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(child->ParticleCount(), 0u);
    main.Play();
    app.Step(5);
    EXPECT_EQ(stops, 2);
}

TEST_F(Particles, ReplayingTakesNeitherMemoryNorTheGamesRandomNumbers) {
    // This is a copy, taken before the effect exists. If the effect drew from the game's source,
    // the two would give different values at the end.
    RandomSource untouched = PerApp<RandomSource>();
    ParticleSystem& main = Effect("burst: [5, 30], shape: Circle, speed: [1, 2], life: [0.1, 0.3]");
    const auto play = [&] {
        main.Play();
        app.Run(0.5);
    };
    // The first run may allocate. The second may draw a larger burst than the first and still has
    // to do without.
    play();
    EXPECT_EQ(CountAllocations(play), 0u);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(Particles, FollowTheirObjectTheWorldOrTheView) {
    Transform& camera = app.Spawn("components: {Camera: {orthographicSize: 10}}").GetTransform();
    // After birth the object moves up by 4 units and the camera right by 2; a unit is 96 pixels.
    const std::tuple<std::string, int, int> cases[] = {{"Local", 348, 1344}, {"World", 348, 960}, {"View", 540, 960}};
    // The middle of the view is (540, 960). The camera's move shifts the world left by 2 * 96 =
    // 192 to x = 348, and the object's move adds 4 * 96 = 384 to y, giving 1344.
    for (const auto& [space, x, y] : cases) {
        camera.SetPosition2D({});
        ParticleSystem& main = Effect("burst: 1, color: '#FF0000', space: " + space);
        main.Play();
        app.Step();
        // No step follows the moves, so drawing alone has to put the particle in its place.
        main.GetTransform().SetPosition2D({0, 4});
        camera.SetPosition2D({2, 0});
        const Picture picture = Graphics::Current().Screenshot();
        EXPECT_EQ(picture.At(x, y).r, 1) << space;
        EXPECT_EQ(picture.At(x + 60, y).r, 0) << space;
        // Takes the red particle away, so that the next case sees its own.
        main.Object().SetActive(false);
    }
}

}  // namespace
}  // namespace saltpaw
