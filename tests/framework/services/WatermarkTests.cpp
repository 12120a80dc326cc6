/*
 * Checks that the label naming the build appears in a development build but not in a service
 * build, and that its text follows the settings.
 */
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceComponents.h"
#include "framework/services/settings/BuildSetting.h"
#include "framework/services/settings/Watermark.h"
#include "tests/framework/services/Helpers.h"

namespace saltpaw {
namespace {

using namespace KestrovFramework::BuildSetting;

TEST(Watermark, NamesEveryBuildButAServiceBuild) {
    TestApp app;
    RegisterServiceComponents(ComponentRegistry::Current());
    AddSettings("BuildSetting", "{_deploy: SERVICE, _market: GOOGLE, _clientVersion: 1.0.3, _buildNumber: 42}");
    Watermark::Create();
    EXPECT_FALSE(World::Current().FindFirst<Watermark>());

    BuildSetting::Instance()->SetDeploy(EDeploy::DEV);
    Watermark::Create();
    const Text* line = World::Current().FindFirst<Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetText(), "[ GOOGLE, DEV, 1.0.3, #42 ]");

    BuildSetting::IFixVersion() = 2;
    SceneObject& overlay = World::Current().FindFirst<Watermark>()->Object();
    // Switching the overlay off and on makes it write its text again, into the same Text
    // component. The version set above then adds the last part, "IFix #2".
    overlay.SetActive(false);
    overlay.SetActive(true);
    EXPECT_EQ(line->GetText(), "[ GOOGLE, DEV, 1.0.3, #42, IFix #2 ]");
}

}  // namespace
}  // namespace saltpaw
