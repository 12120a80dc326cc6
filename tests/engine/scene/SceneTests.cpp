/*
 * Runs small scenes frame by frame and compares the callbacks that components receive with the
 * order expected. Witness writes its callbacks into a Trace kept with the running app, and can
 * carry one action that fires inside a chosen callback, which is how a test changes a scene while
 * it is being walked. TakeTrace empties the list as it reads it, so an expectation covers what
 * happened since the last call. Other tests check poses, unloading, quitting, allocations and
 * where a logged error is said to come from.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A type of its own, because PerApp is asked for by type and a plain vector of strings could be
// shared with other code.
struct Trace : std::vector<std::string> {};

std::vector<std::string> TakeTrace() {
    return std::exchange(PerApp<Trace>(), {});
}

struct Witness final : Component {
    void Note(const std::string& what) {
        PerApp<Trace>().push_back(Name() + " " + what);
        // The entry is already written, so an action that throws still leaves its callback in the
        // trace. The action is swapped out before it runs and so fires once; the lambda left in
        // its place does nothing, where an empty std::function would throw when called.
        if (what == moment) std::exchange(action, [] {})();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    std::string moment;
    std::function<void()> action;
};

struct Scenes : testing::Test {
    // Spawned text names the component as a string, so the class must be registered before a test
    // spawns one.
    Scenes() { app.Register<Witness>(); }

    Witness& Add(const std::string& name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Witness>();
    }

    TestApp app;
};

// Poses pass through rotations and scales, so rounding rules out exact equality.
MATCHER_P(IsAt, expected, "") {
    return Distance(arg, expected) < 1e-4f;
}

TEST_F(Scenes, AComponentWakesWithItsObjectAndDiesAtTheEndOfTheFrame) {
    SceneObject& object = app.Spawn("{name: a, active: false, components: {Witness: }}");
    const Ref<Witness> witness = object.GetComponent<Witness>();
    // On an object that starts switched off the component can be found but gets no callback, not
    // even create.
    app.Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable"));
    // Destruction waits for the end of the frame: the handle still works here, and start and
    // update still run before disable and destroy.
    object.Destroy();
    EXPECT_TRUE(witness);
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a start", "a update", "a disable", "a destroy"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Name(), std::logic_error);

    // The new component may take over the storage of the old one, and the old handle must stay
    // empty all the same.
    Add("heir");
    EXPECT_FALSE(witness) << "a reused slot revived the handle";
}

TEST_F(Scenes, CallbacksMayChangeWhatIsBeingWalked) {
    Witness& a = Add("a");
    Witness& b = Add("b");
    Witness& c = Add("c", &a.GetTransform());
    app.Step();
    a.moment = "update";
    a.action = [&] {
        b.Object().SetActive(false);
        a.Object().Destroy();
        throw std::runtime_error("dropped a plate");
    };
    c.moment = "destroy";
    c.action = [&] { b.Object().Destroy(); };
    TakeTrace();
    app.Step();
    // b is switched off at once and loses its update, while a lives until the end of the frame, so
    // its child c is still updated after a has thrown. Both are disabled before either is
    // destroyed. c's last callback destroys b within the same frame, without a second disable
    // because b was already off.
    EXPECT_THAT(TakeTrace(), ElementsAre("a update", "b disable", "c update", "a disable", "c disable", "a destroy",
                                         "c destroy", "b destroy"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("dropped a plate"));
}

TEST_F(Scenes, AnObjectThatSwitchesItselfOffWhileWakingLeavesItsChildrenAsleep) {
    SceneObject& root =
        app.Spawn("{name: a, active: false, components: {Witness: }, children: [{name: b, components: {Witness: }}]}");
    root.GetComponent<Witness>()->moment = "create";
    // Switching off inside create means that a is not enabled and that its child b is not even
    // created.
    root.GetComponent<Witness>()->action = [&] { root.SetActive(false); };
    root.SetActive(true);
    app.Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a create"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Transform& mirror = app.Spawn("{position: [10, 0], rotation: [0, 180, 0], scale: 2}").GetTransform();
    Transform& cat = app.Spawn("{position: [4, 2], children: [{name: Paw, position: [1, 0]}]}").GetTransform();
    // Seen from mirror, cat's offset (4, 2) - (10, 0) = (-6, 2) is turned half round to (6, 2) and
    // halved by the scale, giving (3, 1). Paw stays at 4 + 1 = 5 in the world.
    cat.SetParent(&mirror);
    EXPECT_THAT(cat.Find("Paw")->Position(), IsAt(Vec3(5, 2, 0)));
    EXPECT_THAT(cat.LocalPosition(), IsAt(Vec3(3, 1, 0)));

    mirror.SetPosition({11, 0, 0});
    EXPECT_THAT(cat.Find("Paw")->Position(), IsAt(Vec3(6, 2, 0)));
    // Now (3, 1) is kept as it is and becomes a world position. cat also keeps the half turn and
    // the scale of 0.5 it took on under mirror, so Paw lands at 3 - 0.5 = 2.5.
    cat.SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(cat.Find("Paw")->Position(), IsAt(Vec3(2.5f, 1, 0)));
    EXPECT_THROW(cat.SetParent(cat.Find("Paw")), std::logic_error);
    // Dividing by 100 turns the matcher's tolerance into 0.01 degrees.
    EXPECT_THAT(EulerAngles(Euler(20, 250, 40)) / 100.0f, IsAt(Vec3(0.2f, 2.5f, 0.4f)));
}

TEST_F(Scenes, UnloadingASceneSparesWhatWasKept) {
    app.AddTemplate("Scenes", "Pier",
                    "children: [{name: a, components: {Witness: }}, {name: b, components: {Witness: }}]");
    World& world = World::Current();
    world.LoadScene("Pier");
    world.KeepAcrossScenes(world.FindAll<Witness>().at(1)->Object());
    const Task<> unload = world.UnloadSceneAsync("Pier");
    ASSERT_TRUE(app.RunUntil([&] { return unload.IsDone(); }));
    ASSERT_EQ(world.FindAll<Witness>(Search::All).size(), 1u);
    EXPECT_EQ(world.FindFirst<Witness>()->Name(), "b");
    // The scene is gone by now, so asking to unload it again is an error.
    EXPECT_THROW(world.UnloadSceneAsync("Pier").Result(), std::runtime_error);
}

TEST_F(Scenes, QuittingTellsComponentsThenEndsTasksThenTheScene) {
    Add("a");
    []() -> Task<> {
        // A shared_ptr built with a deleter calls it even for a null pointer, so this local
        // reports when the coroutine's frame is torn down. The delay is far longer than the test,
        // so quitting is what ends it.
        const std::shared_ptr<void> farewell(nullptr, [](void*) { PerApp<Trace>().emplace_back("task"); });
        co_await Delay(99);
    }()
                .Forget();
    TakeTrace();
    app.GetApp().Quit();
    EXPECT_THAT(TakeTrace(), ElementsAre("a quit", "task", "a disable", "a destroy"));
}

TEST_F(Scenes, AFrameNeitherVisitsSleepersNorAllocates) {
    struct Ticker final : Component {
        void OnUpdate() override { ++ticks; }
        int ticks = 0;
    };
    for (int i = 0; i < 5000; ++i) Add("sleeper").Object().SetActive(false);
    auto& ticker = SceneObject::Create("Ticker").AddComponent<Ticker>();
    const auto blink = [&] {
        for (int i = 0; i < 50; ++i) {
            // On for even i, off for odd: 25 ticks a run, and 50 over the two runs below.
            ticker.Object().SetActive(i % 2 == 0);
            app.Step();
        }
    };
    // The first run lets buffers grow to their working size, so that the second can be held to
    // zero allocations.
    blink();
    TakeTrace();
    EXPECT_EQ(CountAllocations(blink), 0u);
    EXPECT_EQ(ticker.ticks, 50);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Scenes, WhatAComponentThrowsIsLoggedAsComingFromItsClassAndCallback) {
    struct Leaky final : Component {
        void OnUpdate() override { throw std::logic_error("same text"); }
    };
    struct Drippy final : Component {
        void OnStart() override { throw std::logic_error("same text"); }
    };
    std::vector<std::string> origins;
    const LogListener listener([&](const LogRecord& record) {
        // The first line of the trace names the origin; without a line break, find gives npos and
        // substr keeps the whole text. Both components throw the same message, so the origin is
        // what tells them apart.
        if (record.level == LogLevel::Error) origins.emplace_back(record.Trace().substr(0, record.Trace().find('\n')));
    });
    SceneObject::Create("a").AddComponent<Leaky>();
    SceneObject::Create("b").AddComponent<Drippy>();
    app.Step();
    EXPECT_THAT(origins, UnorderedElementsAre(EndsWith(".Leaky.OnUpdate"), EndsWith(".Drippy.OnStart")));
    EXPECT_EQ(app.TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace saltpaw
