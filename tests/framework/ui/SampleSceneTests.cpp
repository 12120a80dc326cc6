/*
 * Plays the sample scene with a finger, from loading it to closing its popup, and checks the
 * sounds, the red dot and the ad's report on the way. The steps build on each other: the first tap
 * makes the popup that the later ones press.
 */
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "framework/data/GetData.h"
#include "framework/services/settings/Watermark.h"
#include "framework/services/sound/SoundDatatable.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/sample/PopupSample.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace saltpaw {
namespace {

using Sample = FrameworkUiTest;
using Kestrov::Vorlinth::UI::PopupSample;

TEST_F(Sample, ThePopupOpensTheDotFollowsAndTheAdReportsBack) {
    int adReports = 0;
    // Adds one for each log message equal to this text; it must outlive the wait for the ad.
    const LogListener listener([&](LogLevel, std::string_view message) { adReports += message == "광고 시청 성공"; });
    const Scene& scene = World::Current().LoadScene("SampleScene");
    // Found by place and name, so the button has to stay under the last root of the scene.
    const SceneObject& open = scene.roots.back()->Find("Open")->Object();
    const SceneObject& dot = open.GetTransform().Find("Dot")->Object();
    Run(1);
    EXPECT_TRUE(World::Current().FindFirst<KestrovFramework::BuildSetting::Watermark>());
    EXPECT_FALSE(dot.IsActive());

    finger.Tap(*open.GetComponent<Button>());
    EXPECT_TRUE(SoundManager::Instance()->IsSFXPlaying(GetData<SoundDatatable>::Find("Sfx_ButtonClick").key));
    const Ref<PopupSample> popup = PopupManager::Instance().GetPopup<PopupSample>();
    ASSERT_TRUE(popup && popup->IsLive());
    EXPECT_TRUE(dot.IsActive() && popup->OBJ_Test1->IsActive());

    Run(2);
    finger.Tap(*popup->BTN_Test1);
    EXPECT_TRUE(SoundManager::Instance()->IsSFXPlaying(GetData<SoundDatatable>::Find("SampleSound").key));
    EXPECT_FALSE(dot.IsActive() || popup->OBJ_Test1->IsActive());

    finger.Tap(*popup->BTN_Test2);
    Run(3);
    EXPECT_EQ(adReports, 1);

    // A tap inside the popup leaves it open; the one outside closes it.
    finger.Tap(Finger::PointOf(*popup) + Vec2(0, 200));
    EXPECT_TRUE(popup->IsLive());
    finger.Tap({540, 1700});
    EXPECT_FALSE(popup->IsLive());
}

}  // namespace
}  // namespace saltpaw
