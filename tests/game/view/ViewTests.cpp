/*
 * Checks the helpers, managers and markers behind the game's view, each by its visible result:
 * positions, colours, texts, parents or a trace of calls. Small helpers run in a bare test app,
 * some wrapped in a component so that scene text can fill their fields; the managers, floating
 * texts and pooled markers mostly run inside a restaurant. Run lets seconds pass and Step lets
 * frames pass, so what is called before, between and after them decides what each check proves.
 */
#include <gmock/gmock.h>

#include "engine/app/Screen.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/World.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/Game.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/view/CameraManager.h"
#include "game/view/Effects.h"
#include "game/view/UIManager.h"
#include "game/view/flash/ColorEffectSystem.h"
#include "game/view/hud/AssetAmountUI.h"
#include "game/view/hud/ControllerUI.h"
#include "game/view/hud/TitleUI.h"
#include "game/view/markers/FloatingText.h"
#include "game/view/markers/Indicator.h"
#include "game/view/markers/PointerArrowController.h"
#include "game/view/systems/AreaMinMaxCalculateSystem.h"
#include "game/view/systems/CircleTimerSystem.h"
#include "game/view/systems/DelayActionSystem.h"
#include "game/view/systems/DirectionRotateSystem.h"
#include "game/view/systems/OffsetBezierHelper.h"
#include "game/view/world/WorldUIManager.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

// The trace writes a bar for each poll, + and - for the edges and a for each true answer. Polled
// each second from the start, FTTFFT gives a bare bar, then |+a, |a, |-, a bare bar and |+a.
TEST(DelayActionSystem, RunsItsEdgeActionsOnChangesOnly) {
    TestApp app;
    std::string answers = "FTTFFT";
    std::string trace;
    DelayActionSystem poll;
    // The bar is added before the answer is looked up, so the first poll reads index 0. A seventh
    // poll would make at() throw.
    poll.Initialize([&] { return trace += '|', answers.at(std::ranges::count(trace, '|') - 1) == 'T'; },
                    [&] { trace += '+'; }, [&] { trace += '-'; }, [&] { trace += 'a'; }, 1);
    poll.StartAction();
    // Polls at 0, 1, 2, 3, 4 and 5 seconds use up the six answers.
    app.Run(5.5);
    poll.StopAction();
    // Two more intervals, in which a poll that was not stopped would show.
    app.Run(2);
    EXPECT_EQ(trace, "||+a|a|-||+a");
}

// Lets the area system be filled from scene text: Describe passes its fields on as those of this
// component.
struct Zone final : Component {
    void Describe(Fields& fields) override { area.Describe(fields); }
    AreaMinMaxCalculateSystem area;
};

TEST(AreaMinMaxCalculateSystem, MeasuresItsMarkerOnceAndCountsTheEdgesAsInside) {
    TestApp app;
    app.Register<Zone>();
    // The marker is its own area: a scale of 6 by 2 around (10, 4) spans x from 7 to 13 and y from
    // 3 to 5.
    SceneObject& marker = app.Spawn("{position: [10, 4], scale: [6, 2], components: {Zone: {area: .}}}");
    AreaMinMaxCalculateSystem& zone = marker.GetComponent<Zone>()->area;
    zone.Initialize();
    EXPECT_FALSE(marker.IsActive());
    // Moved after Initialize, so the bounds below must come from the first measurement and not
    // from the place of the marker now.
    marker.GetTransform().SetPosition({100, 100, 0});
    EXPECT_EQ(zone.AreaMin(), Vec2(7, 3));
    EXPECT_EQ(zone.AreaMax(), Vec2(13, 5));
    // The two corners count as inside. The outside points leave first by x alone, then by y alone,
    // then by both.
    for (const auto& [point, isOutside] : {std::pair{Vec2(13, 5), false},
                                           {Vec2(7, 3), false},
                                           {Vec2(10, 4), false},
                                           {Vec2(13.01f, 5), true},
                                           {Vec2(10, 2.99f), true},
                                           {Vec2(6.9f, 5.1f), true}}) {
        EXPECT_EQ(zone.IsPositionWithoutArea(point), isOutside) << point.x << ", " << point.y;
    }
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 point = zone.GetRandomPositionVec3();
        EXPECT_FALSE(zone.IsPositionWithoutArea(Vec2(point)));
        EXPECT_EQ(point.z, 0);
    }
}

TEST(DirectionRotateSystem, MirrorsAndTiltsWithoutTurningUpsideDown) {
    TestApp app;
    Transform& fish = SceneObject::Create("Fish").GetTransform();
    DirectionRotateSystem turner;
    turner.Initialize(&fish);
    // One fish takes all the directions in turn, so no result may depend on the one before. The
    // last two are not of unit length.
    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(-1, -1), Vec2(2, -1)}) {
        turner.UpdateRot(direction);
        // The local x axis is the nose of the fish and has to point along the direction.
        EXPECT_LT(Distance(Vec2(fish.LocalToWorld().x), Normalized(direction)), 1e-3f);
        // The local y axis may not point down. For straight up and straight down it lies level, so
        // its y is about 0 and needs the tolerance.
        EXPECT_GT(fish.LocalToWorld().y.y, -1e-3f);
    }
}

// Gives the timer a place in scene text; the test points both of its fields at the object that
// carries it.
struct Dial final : Component {
    void Describe(Fields& fields) override { timer.Describe(fields); }
    CircleTimerSystem timer;
};

TEST(CircleTimerSystem, RunsDownAndHidesAtItsEndOrWhenCancelled) {
    TestApp app;
    app.Register<Dial>();
    SceneObject& object = app.Spawn("components: {SpriteRenderer: , Dial: {timerObject: ., circleTimer: .}}");
    CircleTimerSystem& timer = object.GetComponent<Dial>()->timer;
    CancellationSource source;
    timer.StartCircleTimer(2, source.Token()).Forget();
    app.Run(1);
    // One of two seconds has gone, so half of the full circle of 360 degrees is left.
    EXPECT_NEAR(object.GetComponent<SpriteRenderer>()->material.GetFloat(PropertyId::Arc), 180, 0.1);
    app.Run(1.1);
    EXPECT_FALSE(object.IsActive());
    timer.StartCircleTimer(2, source.Token()).Forget();
    // Left to the end because a cancelled source stays cancelled. The object hides within the
    // call, with no step in between.
    source.Cancel();
    EXPECT_FALSE(object.IsActive());
}

TEST(ColorEffectSystem, FlashesAndComesBackAlsoWhenStopped) {
    TestApp app;
    RegisterGameComponents(ComponentRegistry::Current());
    SceneObject& model = app.Spawn("components: {SpriteRenderer: , MaterialBlockManager: }");
    SpriteRenderer& sprite = *model.GetComponent<SpriteRenderer>();
    // Green tells the flash apart: the multiply colour has it at 1 at rest and close to 0 while
    // flashing.
    const auto green = [&] { return sprite.propertyBlock.GetColor(PropertyId::MultiplyColor).g; };
    ColorEffectSystem flash;
    flash.InitializeByOnce(sprite, model.GetTransform());
    flash.DoColorEffect();
    app.Run(0.1);
    EXPECT_LT(green(), 0.1f);
    // Begins again while the first flash is still running; the colour must come back all the same
    // and not stay at the tint.
    flash.DoColorEffect();
    app.Run(0.45);
    EXPECT_EQ(green(), 1);

    flash.DoColorEffect();
    app.Run(0.1);
    flash.StopAllColorEffect();
    app.Step();
    EXPECT_EQ(green(), 1);

    // Tinted by hand with no flash running: stopping puts the colour back even then.
    sprite.propertyBlock.SetColor(PropertyId::MultiplyColor, Color{1, 0, 0, 1});
    flash.StopAllColorEffect();
    app.Step();
    EXPECT_EQ(green(), 1);
}

TEST(ColorEffectSystem, EachInitialisationAddsTheSpritesThenBelowTheModelSwitchedOnOrNot) {
    TestApp app;
    RegisterGameComponents(ComponentRegistry::Current());
    SceneObject& model = app.Spawn(R"(
        components: {MaterialBlockManager: }
        children:
          - {name: Body, components: {SpriteRenderer: }}
          - {name: Fin, active: false, components: {SpriteRenderer: }})");
    SpriteRenderer& body = *model.GetTransform().Find("Body")->Object().GetComponent<SpriteRenderer>();
    SpriteRenderer& fin = *model.GetTransform().Find("Fin")->Object().GetComponent<SpriteRenderer>();
    const auto green = [](const SpriteRenderer& sprite) {
        return sprite.propertyBlock.GetColor(PropertyId::MultiplyColor).g;
    };
    ColorEffectSystem flash;
    // Finds the fin below the model although it is switched off.
    flash.InitializeByOnce(body, model.GetTransform());
    // Taken off the model before the second initialisation, the fin is still among the sprites that flash.
    fin.GetTransform().SetParent(nullptr);
    flash.InitializeByOnce(body, model.GetTransform());
    flash.DoColorEffect();
    app.Run(0.1);
    EXPECT_LT(green(body), 0.1f);
    EXPECT_LT(green(fin), 0.1f);
}

TEST(UIManager, MakesEachScreenOnceAndOnlyGeneratingMovesIt) {
    Restaurant game(Restaurant::SaveWith(0));
    UIManager& screens = *UIManager::Instance();
    AssetAmountUI* counters = screens.GetUI<AssetAmountUI>(UIParentType::Main);
    const Transform* main = counters->GetTransform().Parent();
    // GetUI ignores the asked layer for a screen that exists: it returns the same one and leaves
    // it under its parent. GenerateUI below returns the same one too, but moves it.
    EXPECT_EQ(screens.GetUI<AssetAmountUI>(UIParentType::Top), counters);
    EXPECT_EQ(counters->GetTransform().Parent(), main);
    EXPECT_EQ(screens.GenerateUI<AssetAmountUI>(UIParentType::Top), counters);
    EXPECT_NE(counters->GetTransform().Parent(), main);
    screens.GenerateUI<AssetAmountUI>(UIParentType::Main);
    EXPECT_EQ(counters->GetTransform().Parent(), main);

    const Transform* popups = screens.GetUI<TitleUI>(UIParentType::Popup)->GetTransform().Parent();
    // Asked for under Main, this popup still lands beside the screen placed under Popup, so its
    // own kind outweighs the argument.
    EXPECT_EQ(screens.GenerateUI<PopupHrManagement>(UIParentType::Main)->GetTransform().Parent(), popups);
    EXPECT_EQ(screens.GetUI<BaseUI>(UIParentType::Main), nullptr);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("key = baseui")));
    // The second request fails silently: the missing key is reported once, and TakeErrors has
    // already emptied the list.
    EXPECT_EQ(screens.GetUI<BaseUI>(UIParentType::Main), nullptr);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

TEST(CameraManager, AShowcaseGoesThereAndBackWithTheJoystickHidden) {
    Restaurant game(Restaurant::SaveWith(0));
    game.Step();
    CameraManager& cameras = CameraManager::Instance();
    const Transform& camera = cameras.MainCam()->GetTransform();
    const Vec3 place = Player().GetPositionVec3() + Vec3(3, 4, 0);
    const Task<> first = cameras.ShowMovingCamera({}, 1, 2, true);
    // Starting a second showing cancels the first, so the camera must go to this place and not to
    // the default one.
    const Task<> second = cameras.ShowMovingCamera(place, 1, 2, true);
    // One second there, two of waiting and one back make four. At 2 seconds the camera is waiting
    // at the place; at 4.2 it is home.
    game.Run(2);
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_LT(Distance(camera.Position2D(), Vec2(place)), 1e-3f);
    EXPECT_FALSE(TheJoystick()->IsLive());
    game.Run(2.2);
    // Home is a local position, so the camera is back on its parent wherever that stands.
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 0, -10));
    EXPECT_TRUE(TheJoystick()->IsLive());
}

TEST(CameraManager, AnyShapeOfScreenSeesAllThatTheReferenceOneDoes) {
    Restaurant game(Restaurant::SaveWith(0));
    CameraManager& cameras = CameraManager::Instance();
    // The view is never less than 11.25 wide or 20 high. A window of 1080 by 2520 keeps the width
    // and sees 11.25 * 2520 / 1080 = 26.25 high; 1440 by 1920 keeps the height and sees 20 * 1440
    // / 1920 = 15 wide.
    const struct {
        Vec2 screen;
        Vec2 view;
    } cases[] = {{{1080, 1920}, {11.25f, 20}}, {{1080, 2520}, {11.25f, 26.25f}}, {{1440, 1920}, {15, 20}}};
    for (const auto& each : cases) {
        Screen::Current().SetResolution(int(each.screen.x), int(each.screen.y));
        cameras.StopMovingCamera();
        EXPECT_LT(Distance(cameras.MainCam()->ViewSize(), each.view), 1e-3f) << each.screen.y;
    }
}

TEST(ShowFloatingAmount, AmountsThatComeTogetherShowAsOneSum) {
    Restaurant game(Restaurant::SaveWith(0));
    // Returns the text object along with its words, so one comparison tells whether an amount
    // joined an old text or made a new one.
    const auto show = [](int amount, Vec3 position) {
        FloatingText* shown = ShowFloatingAmount(AllString::FloatingTextGet, "+{0}", amount, position);
        return std::pair(shown, Ref(shown)->Object().GetComponentInChildren<WorldText>()->Text());
    };
    const auto first = show(3, {0, 0, 0});
    // Half a unit away and in the same frame: 3 + 4 shows as +7 on the first text. The 5 that
    // follows 0.3 seconds later makes it +12.
    EXPECT_EQ(show(4, {0.5f, 0, 0}), std::pair(first.first, std::string("+7")));
    game.Run(0.3);
    EXPECT_EQ(show(5, {0, 0.5f, 0}), std::pair(first.first, std::string("+12")));
    // Nine units away is too far to join, so it gets a text of its own.
    const auto farther = show(1, {9, 0, 0});
    EXPECT_NE(farther.first, first.first);
    EXPECT_EQ(farther.second, "+1");

    // Half a second after the last addition the old text takes no more, even on the same spot, and
    // keeps its +12.
    game.Run(0.5);
    const auto later = show(2, {0, 0, 0});
    EXPECT_NE(later.first, first.first);
    EXPECT_EQ(later.second, "+2");
    EXPECT_EQ(Ref(first.first)->Object().GetComponentInChildren<WorldText>()->Text(), "+12");
}

TEST(ShowFloatingText, ATextThatWouldStartOnAYoungOneStartsALineAboveIt) {
    Restaurant game(Restaurant::SaveWith(0));
    // Where the text that it shows starts.
    const auto startOf = [](std::string_view key, Vec3 position) {
        // The texts active before the call are noted, so the one that is active only afterwards
        // must be the new one.
        const std::vector<FloatingText*> before = World::Current().FindAll<FloatingText>(Search::Active);
        ShowFloatingText(key, "12", position);
        for (const FloatingText* text : World::Current().FindAll<FloatingText>(Search::Active)) {
            if (std::ranges::find(before, text) == before.end()) return text->GetTransform().Position().y;
        }
        ADD_FAILURE() << "no text was shown";
        // Reached only if no new text became active; the failure is already recorded, and the 0
        // merely lets the test go on.
        return 0.0f;
    };
    const float first = startOf(AllString::FloatingTextDefault, {0, 0, 0});
    EXPECT_FLOAT_EQ(first, 0);
    // A bite on the same spot, of another key, and then a third number.
    const float second = startOf(AllString::FloatingTextPlayerHit, {0.2f, 0.1f, 0});
    EXPECT_GT(second, first + 0.5f);
    // Asked for at the spot of the first, it has to clear the second as well, so lines pile up
    // above the highest young one.
    const float third = startOf(AllString::FloatingTextDefault, {0, 0, 0});
    EXPECT_GT(third, second + 0.5f);

    // After a second the earlier texts no longer count as young, and the spot is free again.
    game.Run(1);
    EXPECT_FLOAT_EQ(startOf(AllString::FloatingTextDefault, {0, 0, 0}), 0);

    // At this height a line above it, less its own height, rounds to a little less than a line.
    game.Run(1);
    const float low = startOf(AllString::FloatingTextDefault, {0, 1.3f, 0});
    EXPECT_GT(startOf(AllString::FloatingTextPlayerHit, {0, 1.3f, 0}), low + 0.5f);
}

TEST(Indicator, FollowsThePlayerUntilItGoesBackToItsPool) {
    Restaurant game(Restaurant::SaveWith(0));
    Indicator& indicator = *Pools().Indicator.GetDefaultObject();
    indicator.StartDirection({});
    const Vec3 start = Player().GetPositionVec3();
    // Moves the player by half a unit; the indicator must have gone along after a single step.
    Player().SetPosition(start + Vec3(0.5f, 0, 0));
    game.Step();
    const Vec3 last = indicator.GetTransform().Position();
    EXPECT_GT(last.x, start.x + 0.1f);
    indicator.Restore();
    // The player goes back to the start, so an indicator that still followed would leave its last
    // position.
    Player().SetPosition(start);
    game.Step(2);
    EXPECT_EQ(indicator.GetTransform().Position(), last);
}

TEST(PointerArrow, KeepsItsLookForAnUnknownOneAndRestsInItsPool) {
    Restaurant game(Restaurant::SaveWith(0));
    PointerArrowController& pointer = *Pools().PointerArrow.GetDefaultObject();
    const SpriteRenderer& arrow = *pointer.Object().GetComponentInChildren<SpriteRenderer>();
    pointer.ShowArrow({}, ArrowType::SmallRed);
    game.Run(0.2);
    // An unknown look is reported and keeps the old sprite, but the bobbing starts again from
    // height 0.
    pointer.ShowArrow({}, ArrowType::None);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("ArrowType is not supported"));
    EXPECT_EQ(arrow.sprite->Name(), "PointerSmall_Red");
    EXPECT_EQ(arrow.GetTransform().LocalPosition().y, 0);

    game.Run(0.2);
    const float height = arrow.GetTransform().LocalPosition().y;
    EXPECT_GT(height, 0);
    pointer.Restore();
    game.Run(0.1);
    // Compared exactly: once in its pool the arrow must not move at all, so it stays at the height
    // it had reached.
    EXPECT_EQ(arrow.GetTransform().LocalPosition().y, height);
}

TEST(OffsetBezierHelper, AFlightEndsWhereItsTargetHasGone) {
    TestApp app;
    Vec3 target{5, 0, 0};
    Vec3 flier;
    OffsetBezierHelper::DoBezierCurve([] { return Vec3(); }, [&] { return target; }, [&](Vec3 at) { flier = at; }, 1,
                                      OffsetBezierSystem());
    app.Run(0.5);
    // The target moves halfway through the flight. Its position is asked for through a function,
    // so the flight ends at the new place.
    target = {-2, 7, 3};
    app.Run(1);
    // The target lies at z 3, yet the flight ends at z 0: it stays in the plane.
    EXPECT_LT(Distance(flier, Vec3(-2, 7, 0)), 1e-4f);
}

TEST(WorldUIManager, ABarFollowsItsOwnerUnturnedAndIsForgottenWithIt) {
    TestApp app;
    app.Register<WorldUIManager>();
    // The canvas is given by the name of a child, which holds the bars while they are away from
    // their owners.
    app.Spawn("{components: {WorldUIManager: {canvas: Bars}}, children: [{name: Bars}]}");
    WorldUIManager& bars = *WorldUIManager::Instance();
    bars.Initialize();
    Transform& fish = app.Spawn("{children: [{name: Bar, position: [1, 2]}]}").GetTransform();
    Transform& bar = *fish.Find("Bar");

    bars.AddHpBarUI(&fish, bar);
    fish.SetPosition({10, 0, 0});
    // Turned along with the fish, the bar would swing to x 9. It has to stay at the unturned
    // offset, 10 + 1 = 11.
    fish.SetRotation(Euler(0, 180, 0));
    app.Step();
    EXPECT_EQ(bar.Position(), Vec3(11, 2, 0));
    bars.RemoveHpBarUI(&fish);
    // Removing a bar that is no longer listed does nothing, and the bar is back under its fish.
    bars.RemoveHpBarUI(&fish);
    EXPECT_EQ(bar.Parent(), &fish);

    bars.AddHpBarUI(&fish, bar);
    // The owner goes without RemoveHpBarUI being called. The manager has to drop the entry by
    // itself and, with no bar left, stop being live.
    fish.Object().Destroy();
    app.Step(3);
    EXPECT_FALSE(bars.IsLive());
}

}  // namespace
}  // namespace saltpaw
