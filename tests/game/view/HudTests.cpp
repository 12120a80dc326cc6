/*
 * Runs the game or a stocked restaurant and reads its screens as a player would: the texts that
 * show, the places of counters and buttons in pixels, and how the camera makes room for them.
 * Tests change the save, the item stores, the phase or the window, or tap, then let frames pass
 * and compare joined texts or rectangles. The layout tests repeat over three windows: 1080 by
 * 1920, a taller one and a wider one.
 */
#include <gtest/gtest.h>
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/shell/Game.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/view/CameraManager.h"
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
    // The pointer that Find returns serves as the condition, so the wait ends only when both the
    // camera and the stage below it exist.
    ASSERT_TRUE(app.RunUntil([] { return Camera::Main() && Camera::Main()->GetTransform().Find("Stage"); }));
    app.Step();
    const auto& cat = PartOf<Animator>(*Camera::Main(), "Stage/Jetty/Cat");
    EXPECT_TRUE(cat.GetBool(Animator::ParameterId("IsSitSleep")));
    Finger().Tap(Vec2(540, 900));
    // Read with no step after the tap: the cat wakes within the tap itself.
    EXPECT_FALSE(cat.GetBool(Animator::ParameterId("IsSitSleep")));

    ASSERT_TRUE(app.RunUntil([] { return !Shows(ScreenOf<TitleUI>()); }));
    // The stage hangs below the camera and not below the title screen, so its leaving has to be
    // checked separately.
    EXPECT_FALSE(Shows(cat));
}

TEST(AssetAmountUI, CountsOnFromTheLastTargetAndHidesWhatRunsOut) {
    Restaurant app(Restaurant::SaveWith(1234567));
    auto& counters = ScreenOf<AssetAmountUI>();
    counters.UpdateAssetType(Restaurant::kSardine, 500, true);
    app.Step(2);
    counters.UpdateAssetType(Restaurant::kSardine, 0, true);
    // Read before any further step: the new count down to 0 sets out from 500, the last target,
    // and not from a number on the way to it.
    EXPECT_EQ(TextsOf(*BoxesOf<AssetAmountItemBox>(counters).at(1)), "500");
    // The count must reach its end within 30 steps even while game time stands still. The scale is
    // put back to 1 before the checks.
    Time::SetScale(0);
    app.Step(30);
    Time::SetScale(1);
    EXPECT_EQ(TextsOf(counters), "1,234,567");

    // With false as the last argument the counter stays visible at zero, where true hid it.
    counters.UpdateAssetType(Restaurant::kSardine, 0, false);
    app.Run(0.5);
    EXPECT_EQ(TextsOf(counters), "1,234,567|0");
}

// Shortened amounts are cut, never rounded up: 9999 is 9.999 thousand and shows 9.9k, 1250000
// shows 1.2M. From ten units on the decimal goes, so 10999 shows 10k, and a whole 1000 shows 1k
// without a zero decimal.
TEST(AssetAmountItemBox, GroupsGoldAndShortensTheSmallCountersRoundingDown) {
    const struct {
        int amount;
        bool shortens;
        const char* shown;
    } cases[] = {{0, false, "0"},        {1234567, false, "1,234,567"}, {999, true, "999"},
                 {1000, true, "1k"},     {9999, true, "9.9k"},          {10999, true, "10k"},
                 {999999, true, "999k"}, {1250000, true, "1.2M"},       {45600000, true, "45M"}};
    for (const auto& each : cases) EXPECT_EQ(AssetAmountItemBox::Format(each.amount, each.shortens), each.shown);
}

// Seven-digit gold and a counter for each ingredient: two rows at the top, apart, and inside the screen at any shape.
TEST(AssetAmountUI, EveryCounterFitsInTwoRowsAtAnyShape) {
    Restaurant app(Restaurant::SaveWith(1234567));
    // Gold is left out because the save already holds its seven digits; adding 9999 would change
    // the sum under test.
    for (const ItemDatatable& item : GetData<ItemDatatable>::FindAll())
        if (item.ID != ItemDatabase::GOLD_COIN) CoreDB().ItemDB.IncreaseItem(item.ID, 9999);
    for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        Screen::Current().SetResolution(int(screen.x), int(screen.y));
        app.Run(1);
        std::vector<Rect> boxes;
        for (AssetAmountItemBox* box : BoxesOf<AssetAmountItemBox>(ScreenOf<AssetAmountUI>())) {
            if (!Shows(*box)) continue;
            UiRect& rect = UiRect::Of(box->Object());
            const Affine toScreen = rect.GetTransform().LocalToWorld();
            boxes.push_back(
                Rect::FromCorners(toScreen.Point(rect.LocalRect().Min()), toScreen.Point(rect.LocalRect().Max())));
        }
        // One box for each row of the item table, gold included, so a counter that is hidden fails
        // here rather than escaping the layout checks.
        ASSERT_EQ(boxes.size(), GetData<ItemDatatable>::FindAll().size()) << screen.x;
        // The smaller ratio sets the scale: 1080 by 2520 gives min(1, 1.31) and 1440 by 1920 gives
        // min(1.33, 1), so each of the three shapes uses 1 and the margin is 24 pixels.
        const float scale = std::min(screen.x / 1080, screen.y / 1920);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].x, 24 * scale - 0.5f) << i;
            EXPECT_LE(boxes[i].Max().x, screen.x - 24 * scale + 0.5f) << i;
            // Screen y grows upwards, so the bottom edge of a box must lie within 150 scaled
            // pixels of the top.
            EXPECT_GE(boxes[i].y, screen.y - 150 * scale) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const Rect both = boxes[i].Intersection(boxes[j]);
                // Boxes that merely touch share an area of zero and pass.
                EXPECT_LE(both.width * both.height, 0) << i << " " << j;
            }
        }
    }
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
    // Goes into the store of the dive, not the main one, yet the gold counter shows the sum: 70 +
    // 5 = 75.
    CoreDB().DivingGainItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, 5);
    app.Run(1);
    EXPECT_EQ(TextsOf(ScreenOf<AssetAmountUI>()), "75");

    app.Run(2);
    Finger().Tap(*ScreenOf<MainButtonHudUI>().EscapeButton());
    ASSERT_TRUE(app.RunUntil([] { return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Tycoon; }, 10));
    app.Run(1);
    // Box 0 is gold and box 1 the ingredient, whose 4 was kept in the main store while the dive
    // hid its counter.
    EXPECT_EQ(TextsOf(*BoxesOf<AssetAmountItemBox>(ScreenOf<AssetAmountUI>()).at(1)), "4");
}

/// On the screen, in pixels: the area that a part covers with all that it holds.
Rect OnScreen(const Component& part) {
    // Starts inside out, so the first corner replaces both values. Each corner feeds both min and
    // max, which keeps the result right for a mirrored part; for a turned one, two corners would
    // not be enough.
    Vec2 min{1e9f}, max{-1e9f};
    for (UiRect* rect : part.Object().GetComponentsInChildren<UiRect>()) {
        const Affine toScreen = rect->GetTransform().LocalToWorld();
        for (const Vec2& corner : {rect->LocalRect().Min(), rect->LocalRect().Max()}) {
            min = glm::min(min, Vec2(toScreen.Point(corner)));
            max = glm::max(max, Vec2(toScreen.Point(corner)));
        }
    }
    return Rect::FromCorners(min, max);
}

// The cat walks to where a pad for sale would lie under the staff button, and the view moves aside until the pad and
// its price show beside the buttons, at every shape of window.
TEST(MainButtonHudUI, TheViewKeepsThePadsForSaleClearOfTheButtons) {
    Restaurant app(Restaurant::SaveWith(0, {Restaurant::kOrderTable, Restaurant::kPickupTable, Restaurant::kFirstTable,
                                            402, Restaurant::kKitchen, Restaurant::kBoard}));
    const auto& buttons = ScreenOf<MainButtonHudUI>();
    for (const Vec2& screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SCOPED_TRACE(screen.x + screen.y);
        Screen::Current().SetResolution(int(screen.x), int(screen.y));
        app.Run(0.5);
        const Camera& camera = *Camera::Main();
        const std::vector<UnlockTriggerController*> pads =
            World::Current().FindAll<UnlockTriggerController>(Search::Active);
        ASSERT_FALSE(pads.empty());
        // From pixels to an offset in world units from the middle of the view. With a view of
        // 11.25 by 20, a button centred at (972, 192) of 1080 by 1920 gives ((0.9 - 0.5) * 11.25,
        // (0.1 - 0.5) * 20) = (4.5, -8).
        const Vec2 staff = (OnScreen(PartOf(buttons, "Staff")).Center() / screen - 0.5f) * camera.ViewSize();
        // The first pad that the cat can bring under the button from a spot in the middle of the deck.
        const auto pad = std::ranges::find_if(pads, [&](const UnlockTriggerController* pad) {
            // Where the cat has to stand, with the view centred on it, for the pad to fall under
            // the button.
            const Vec2 stand = pad->GetTransform().Position2D() - staff;
            return std::abs(stand.x + 0.5f) < 5 && std::abs(stand.y) < 6.5f;
        });
        ASSERT_NE(pad, pads.end());
        const Vec2 stand = (*pad)->GetTransform().Position2D() - staff;
        app.WalkTo(stand);
        app.Run(1.5);

        EXPECT_GT(Length(CameraManager::Instance().Clearance()), 0.1f) << "the pad was under the button";
        for (const UnlockTriggerController* pad : pads) {
            const Vec3 middle = pad->GetTransform().Position();
            // Takes the pad and its price as 2.2 by 1.5 world units around the middle of the pad.
            const Rect seen = Rect::FromCorners(Vec2(camera.WorldToScreenPoint(middle - Vec3(1.1f, 0.75f, 0))),
                                                Vec2(camera.WorldToScreenPoint(middle + Vec3(1.1f, 0.75f, 0))));
            for (const char* button : {"Kitchen", "Staff"})
                EXPECT_FALSE(seen.Overlaps(OnScreen(PartOf(buttons, button)))) << button;
        }
        // Four units further down, the pad moves up in the view and away from the button, so no
        // clearance is needed.
        app.WalkTo(stand + Vec2(0, -4));
        app.Run(1.5);
        EXPECT_LT(Length(CameraManager::Instance().Clearance()), 0.01f) << "once clear, the view comes back";
    }
}

TEST(IndicatorUI, PointsFromTheEdgeOnlyAtWhatIsOutOfView) {
    Restaurant app(Restaurant::SaveWith(0));
    auto& ui = ScreenOf<IndicatorUI>();
    const UiRect& holder = PartOf(ui, "Holder");
    const Vec3 middle = Camera::Main()->GetTransform().Position();

    // Fifty units up is far beyond the top of the view, so the pointer stops at 95% of the height,
    // midway across.
    ui.Show(middle + Vec3(0, 50, 0));
    app.Step(2);
    EXPECT_TRUE(Shows(holder));
    EXPECT_LT(Distance(holder.GetTransform().Position2D(), Screen::Current().Size() * Vec2(0.5f, 0.95f)), 1);
    // Unturned, the pointer faces right, so straight up is a quarter turn.
    EXPECT_NEAR(EulerAngles(holder.GetTransform().Rotation()).z, 90, 0.1);

    ui.Show(middle + Vec3(1, 1, 0));
    app.Step(2);
    EXPECT_FALSE(Shows(holder));
}

}  // namespace

}  // namespace saltpaw
