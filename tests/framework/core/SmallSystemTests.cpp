/*
 * Covers small gameplay helpers that share no fixture: number shortening, resolution scaling,
 * curve offsets, shaking, vibration and a hop over a navigation mesh. Where an app is needed, the
 * test creates its own, so screen, config and device state do not carry over between tests. Timed
 * behaviour is checked by running that app in short slices around the expected moment.
 */
#include <gmock/gmock.h>

#include "engine/app/Screen.h"
#include "engine/device/desktop/DesktopHandset.h"
#include "engine/navigation/NavAgent.h"
#include "framework/core/MaxResolutionSystem.h"
#include "framework/core/OffsetBezierSystem.h"
#include "framework/core/ShakeSystem.h"
#include "framework/core/SimpleInt.h"
#include "framework/core/Utility.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/GetData.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

TEST(SimpleInt, CutsOffAfterOneDecimal) {
    // Digits past the first decimal are cut, not rounded: 999999 gives 999.9K instead of 1000K,
    // and -1234 is cut toward zero. The last case exceeds 64 bits, hence the string input, and
    // keeps 2500 before its suffix because no larger unit takes over.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},         {"1", "1"},          {"999", "999"},
        {"1000", "1K"},     {"1234", "1.2K"},    {"999999", "999.9K"},
        {"-1234", "-1.2K"}, {"1500000", "1.5M"}, {"2500000000000000000000000000000", "2500f"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(SimpleInt::ToSimpleInt(SimpleInt::BigInteger(number)), text);
}

TEST(MaxResolutionSystem, CoversTheTargetInTheScreensProportions) {
    // The larger of the two ratios scales both sides. For 1200 x 1600 they are 1080 / 1200 = 0.9
    // and 1920 / 1600 = 1.2, so 1.2 gives 1440 x 1920. A screen of zero size has no ratio and gets
    // the target itself.
    const std::pair<Vec2, Vec2> cases[] = {{{720, 1280}, {1080, 1920}},  {{1080, 2340}, {1080, 2340}},
                                           {{1440, 2560}, {1080, 1920}}, {{1200, 1600}, {1440, 1920}},
                                           {{2340, 1080}, {4160, 1920}}, {{0, 0}, {1080, 1920}}};
    TestApp app;
    for (const auto& [screen, expected] : cases) {
        Screen::Current().SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
        MaxResolutionSystem::SetMaxResolution(1080, 1920);
        EXPECT_EQ(Screen::Current().Size(), expected);
    }
    EXPECT_EQ(app.TakeWarnings().front(), "720, 1280 -> 1080, 1920");
}

TEST(OffsetBezierSystem, DrawsFromBothRangesAndNeverFromBetweenThem) {
    TestApp app;
    int toTheLeft = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 offset = OffsetBezierSystem().GetPoint1({100, 0, 0}, {1, 0, 0}) - Vec3(100, 0, 0);
        // The sideways offset lies between 6 and 10 on either side, so the gap around zero must
        // stay empty.
        EXPECT_NEAR(std::abs(offset.x), 8, 2);
        EXPECT_THAT(offset.y, testing::AnyOf(1, 3));
        if (offset.x < 0) ++toTheLeft;
    }
    // Both sides are equally likely, so 200 draws give about 100; 30 is over four standard
    // deviations.
    EXPECT_NEAR(toTheLeft, 100, 30);
}

TEST(ShakeSystem, WaitsOutItsCooldown) {
    TestApp app;
    Transform& target = SceneObject::Create("Gauge").GetTransform();
    ShakeSystem system;
    system.Initialize(target);
    // Requests come 0.4 s apart. The second falls within the cooldown and is ignored; the third,
    // 0.8 s after the first, works, so an ignored request does not start the cooldown afresh.
    for (const bool shakes : {true, false, true}) {
        system.Shake();
        app.Run(0.1);
        EXPECT_EQ(Length(target.LocalPosition()) > 0.01f, shakes);
        app.Run(0.3);
        EXPECT_NEAR(Length(target.LocalPosition()), 0, 1e-5);
    }
}

TEST(Utility, VibratesOncePerCooldownAndNeverWithoutADuration) {
    for (const auto& [milliseconds, count] : {std::pair(40, 2), std::pair(0, 0)}) {
        TestApp app;
        ContainerOf<CommonConfigDatatable>::Current().LoadJson(fmt::format(
            R"([{{"ID": "VIBRATION_COOLDOWN", "value": "0.12"}}, {{"ID": "VIBRATION_DURATION", "value": "{}"}}])",
            milliseconds));
        // Requests fall at 0, 0.05, 0.10 and 0.15 s. With a cooldown of 0.12 s the first and the
        // last get through, giving two; a duration of 0 suppresses them all.
        for (int request = 0; request < 4; ++request) {
            Utility::OnStarVibrate();
            app.Run(0.05);
        }
        EXPECT_EQ(PerApp<DesktopHandset>().vibrationCount, count);
        EXPECT_EQ(PerApp<DesktopHandset>().lastVibration.milliseconds, milliseconds);
    }
}

TEST(AppearLikeFountain, HopsOverTheMeshAndRemovesOnlyAnAgentThatItAdded) {
    TestApp app;
    app.Spawn("components: {NavSurface: {agentRadius: 0}, NavArea: {size: 10}}");
    Transform& borrower = app.Spawn("children: [{name: Model}]").GetTransform();
    Transform& owner = app.Spawn("{components: {NavAgent: }, children: [{name: Model}]}").GetTransform();
    // Height over normalised time: the peak of 1 at the halfway point times a height of 2 puts the
    // model at y = 2 after 0.5 s of a one-second hop.
    const Curve hop({{0, 0}, {0.5f, 1}, {1, 0}});
    // The area is 10 wide around the origin, so a goal at x = 9 is off the mesh and the walk ends
    // at its edge, near 5.
    Pimble::AppearLikeFountain(*borrower.Find("Model"), borrower, {9, 0, 0}, 1, 2, hop);
    Pimble::AppearLikeFountain(*owner.Find("Model"), owner, {3, 0, 0}, 0.31f, 2, hop);
    app.Run(0.5);
    EXPECT_NEAR(borrower.Find("Model")->LocalPosition().y, 2, 1e-3);
    app.Run(0.6);
    EXPECT_NEAR(borrower.Position().x, 5, 0.15);
    EXPECT_NEAR(owner.Position().x, 3, 1e-3);
    // The agent lent for the hop is gone afterwards, while the one the owner brought along has to
    // survive.
    EXPECT_EQ(borrower.Object().GetComponent<NavAgent>(), nullptr);
    EXPECT_NE(owner.Object().GetComponent<NavAgent>(), nullptr);
}

}  // namespace
}  // namespace saltpaw
