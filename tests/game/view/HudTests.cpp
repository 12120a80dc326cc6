#include <gtest/gtest.h>
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/data/DataManager.h"
#include "game/shell/Game.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/hud/AssetAmountItemBox.h"
#include "game/view/hud/AssetAmountUI.h"
#include "game/view/hud/IndicatorUI.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "game/view/hud/TitleUI.h"
#include "tests/game/tycoon/structures/Restaurant.h"
#include "tests/game/view/Screens.h"

namespace saltpaw {
namespace {

TEST(TitleUI, TheCatWakesAtATapAndThePictureLeavesWithTheTitle) {
    TestApp app;
    StartGame();
    ASSERT_TRUE(app.RunUntil([] { return Camera::Main() && Camera::Main()->GetTransform().Find("Stage"); }));
    app.Step();
    const auto& cat = PartOf<Animator>(*Camera::Main(), "Stage/Jetty/Cat");
    EXPECT_TRUE(cat.GetBool(Animator::ParameterId("IsSitSleep")));
    Finger().Tap(Vec2(540, 900));
    EXPECT_FALSE(cat.GetBool(Animator::ParameterId("IsSitSleep")));

    ASSERT_TRUE(app.RunUntil([] { return !Shows(ScreenOf<TitleUI>()); }));
    EXPECT_FALSE(Shows(cat));
}

TEST(AssetAmountUI, CountsOnFromTheLastTargetAndHidesWhatRunsOut) {
    Restaurant app(Restaurant::SaveWith(1234567));
    auto& counters = ScreenOf<AssetAmountUI>();
    counters.UpdateAssetType(Restaurant::kSardine, 500, true);
    app.Step(2);
    counters.UpdateAssetType(Restaurant::kSardine, 0, true);
    EXPECT_EQ(TextsOf(*BoxesOf<AssetAmountItemBox>(counters).at(1)), "500");
    Time::SetScale(0);
    app.Step(30);
    Time::SetScale(1);
    EXPECT_EQ(TextsOf(counters), "1234567");

    counters.UpdateAssetType(Restaurant::kSardine, 0, false);
    app.Run(0.5);
    EXPECT_EQ(TextsOf(counters), "1234567|0");
}

TEST(Hud, ADiveSwapsTheButtonsAndCountsItsOwnCatch) {
    LocalData save = Restaurant::SaveWith(70);
    save.itemData.items[1011] = 4;
    Restaurant app(save);
    app.Run(1);
    EXPECT_EQ(TextsOf(ScreenOf<AssetAmountUI>()), "70|4");
    EXPECT_EQ(TextsOf(ScreenOf<MainButtonHudUI>()), "Kitchen|Staff");

    PhaseManager::Instance()->EnterPhaseDiving();
    EXPECT_EQ(TextsOf(ScreenOf<AssetAmountUI>()), "70");
    EXPECT_EQ(TextsOf(ScreenOf<MainButtonHudUI>()), "Surface");

    app.Run(2);
    Finger().Tap(*ScreenOf<MainButtonHudUI>().EscapeButton());
    ASSERT_TRUE(app.RunUntil([] { return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Tycoon; }, 10));
    app.Run(1);
    EXPECT_EQ(TextsOf(*BoxesOf<AssetAmountItemBox>(ScreenOf<AssetAmountUI>()).at(1)), "4");
}

TEST(IndicatorUI, PointsFromTheEdgeOnlyAtWhatIsOutOfView) {
    Restaurant app(Restaurant::SaveWith(0));
    auto& ui = ScreenOf<IndicatorUI>();
    const UiRect& holder = PartOf(ui, "Holder");
    const Vec3 middle = Camera::Main()->GetTransform().Position();

    ui.Show(middle + Vec3(0, 50, 0));
    app.Step(2);
    EXPECT_TRUE(Shows(holder));
    EXPECT_LT(Distance(holder.GetTransform().Position2D(), Screen::Current().Size() * Vec2(0.5f, 0.95f)), 1);
    EXPECT_NEAR(EulerAngles(holder.GetTransform().Rotation()).z, 90, 0.1);

    ui.Show(middle + Vec3(1, 1, 0));
    app.Step(2);
    EXPECT_FALSE(Shows(holder));
}

}  // namespace

}  // namespace saltpaw
