/*
 * Follows switches between two small scenes through their whole course, including what survives
 * them and what happens after a failure. A load takes several frames, so a test either starts one
 * and looks at it midway, or uses GoTo, which steps far enough for it to finish. Completed loads
 * add their name to arrivals.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "framework/common/PersistentObjectSystem.h"
#include "framework/common/SceneLoadSystem.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;

struct SceneSwitch : testing::Test {
    SceneSwitch() {
        for (const char* name : {"Shore", "Reef"}) app.AddTemplate("Scenes", name, "children: [{name: Thing}]");
    }

    Task<> Start(const std::string& name, LoadSceneType type = LoadSceneType::LoadScene) {
        // The name is captured by value, since the callback runs frames later, when the caller's
        // string may be gone.
        return SceneLoadSystem::LoadScene(name, type, [this, name] { arrivals.push_back(name); });
    }
    TaskStatus GoTo(const std::string& name, LoadSceneType type = LoadSceneType::LoadScene) {
        const Task<> task = Start(name, type);
        app.Step(5);
        return task.Status();
    }

    TestApp app;
    std::vector<std::string> arrivals;
};

TEST_F(SceneSwitch, ReplacesTheLastSceneAndDropsARequestMeanwhile) {
    Start("Shore").Forget();
    // A request during a running load is finished at once and dropped: Reef is neither loaded nor
    // reported.
    EXPECT_TRUE(Start("Reef").IsDone());
    app.Step(5);
    EXPECT_THAT(arrivals, ElementsAre("Shore"));

    GoTo("Reef");
    EXPECT_FALSE(World::Current().FindScene("Shore"));
    EXPECT_EQ(World::Current().ActiveScene().name, "Reef");
}

TEST_F(SceneSwitch, PersistentObjectsGoOnlyWhenAsked) {
    GoTo("Shore");
    const Ref<SceneObject> kept = app.Spawn("{}"), released = app.Spawn("{}"), stranger = app.Spawn("{}");
    // Registering an object twice must do no harm.
    for (SceneObject* object : {kept, kept, released}) PersistentObjectSystem::AddPersistentObject(*object);
    PersistentObjectSystem::DestroyObject(*released);
    // The stranger was never registered, so this call leaves it alone. It goes later, together
    // with the scene it was spawned in.
    PersistentObjectSystem::DestroyObject(*stranger);
    app.Step();
    EXPECT_FALSE(released);
    EXPECT_TRUE(stranger);

    GoTo("Reef");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(stranger);
    GoTo("Shore", LoadSceneType::DestroyAndLoadScene);
    EXPECT_FALSE(kept);
}

TEST_F(SceneSwitch, AFailureIsReportedAndTheNextSwitchWorks) {
    GoTo("Shore");
    EXPECT_EQ(GoTo("Atlantis"), TaskStatus::Failed);
    EXPECT_EQ(GoTo("Reef"), TaskStatus::Succeeded);

    // Reef is unloaded behind the back of the next switch, which fails over it with an error that
    // names Reef. That failure clears the way, so the same request then works. The two requests
    // for Shore add one arrival between them.
    SceneLoadSystem::UnloadSceneOptions("Reef");
    app.Step(5);
    EXPECT_EQ(GoTo("Shore"), TaskStatus::Failed);
    EXPECT_EQ(GoTo("Shore"), TaskStatus::Succeeded);

    EXPECT_THAT(arrivals, ElementsAre("Shore", "Reef", "Shore"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("Atlantis"), testing::HasSubstr("Reef")));
}

}  // namespace
}  // namespace saltpaw
