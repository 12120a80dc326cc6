/*
 * Looks up templates by the component they carry and tuning assets by type and name, with misses
 * and odd spellings, and feeds the storage settings bad lengths. Loading is a Task, so the tests
 * run frames until it is done before asking for anything.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "framework/data/StorageSettings.h"
#include "game/shell/AllString.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/view/CommonSo.h"
#include "game/view/world/BackgroundMovingController.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AssetContainers, FindATemplateInAnyCaseWhetherLoadedEarlyOrLate) {
    for (const bool isLazy : {false, true}) {
        TestApp app;
        app.Register<BackgroundMovingController>();
        app.AddTemplate("Skies", "FarHills", "{components: {BackgroundMovingController: {}}}");
        app.AddTemplate("Skies", "Bare", "{name: Bare}");
        TemplateStore<BackgroundMovingController> store("Skies", isLazy);
        const Task<> loading = store.Initialize();
        ASSERT_TRUE(app.RunUntil([&] { return loading.IsDone(); }));
        // The lazy store has loaded nothing yet; it fills as items are asked for.
        EXPECT_EQ(store.GetAllItems().size(), isLazy ? 0u : 2u);

        const BackgroundMovingController* hills = store.GetItem("farHILLS");
        EXPECT_NE(hills, nullptr);
        EXPECT_EQ(store.GetItem("FarHills"), hills);
        EXPECT_EQ(store.GetItem("Bare"), nullptr);
        EXPECT_EQ(store.GetItem("Moon"), nullptr);
        // Bare is held too, though without the component GetItem gives null for it; Moon does not
        // exist, so it adds an error and no item.
        EXPECT_EQ(store.GetAllItems().size(), 2u);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::EndsWith("key = moon")));
    }
}

TEST(AssetContainers, ATuningAssetIsAskedForOnceByTypeAndName) {
    TestApp app;
    RegisterGameComponents(ComponentRegistry::Current());
    ResourceManager& resources = ResourceManager::Instance();
    const Task<> loading = resources.Initialize();
    ASSERT_TRUE(app.RunUntil([&] { return loading.IsDone(); }));

    const CommonSo* tuning = resources.GetSo<CommonSo>("commonSO");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(resources.GetSo<CommonSo>(AllString::CommonSo), tuning);
    // Asked twice: a name that exists with another type is null without an error, and a missing
    // one is logged the first time only.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(resources.GetSo<StorageSettings>(AllString::CommonSo), nullptr);
        EXPECT_EQ(resources.GetSo<CommonSo>("Nothing"), nullptr);
    }
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::EndsWith("key = nothing")));
}

TEST(StorageSettings, ASecretOfTheWrongLengthIsRefusedWithoutBeingRepeated) {
    const TestApp app;
    // The first case has a table key of 8 letters, the second a password of 4. Both repeat hush,
    // so that piece of them in the message would show.
    for (const char* yaml :
         {"{tableKey: hushhush, savePassword: hushhush}", "{tableKey: hushhushhushhush, savePassword: hush}"}) {
        const SettingsAsset asset(DataNode::Parse(yaml, "Storage"));
        EXPECT_THAT([&] { asset.As<StorageSettings>(); },
                    testing::ThrowsMessage<ContentError>(testing::Not(HasSubstr("hush"))));
    }
}

}  // namespace
}  // namespace saltpaw
