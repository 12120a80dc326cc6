/*
 * Builds buttons, a gauge and sprite clips from YAML, then drives them by taps, by Step for frames
 * and by Run for seconds. What they do over time is read back as scale, fill, sprite name or a
 * count of calls. The times chosen lie between the moments at which something changes, so moving a
 * duration in the widgets can mean moving the checks here.
 */
#include "engine/app/Time.h"
#include "engine/assets/Catalogue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteClip.h"
#include "framework/ui/buttons/BaseToggleButton.h"
#include "framework/ui/buttons/PimButton.h"
#include "framework/ui/gauge/GaugeBar.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace saltpaw {
namespace {

using KestrovFramework::UI::SpriteClip;
using Buttons = FrameworkUiTest;

TEST_F(Buttons, RapidClicksPunchFromTheRestScaleEvenWhileTimeStands) {
    for (const char* form : {"PimButton: {useClickSound: false}", "Button: {}, ButtonAnimation: {}"}) {
        SceneObject& button = Show(fmt::format("{{scale: 2, components: {{UiRect: {{size: 200}}, {}}}}}", form));
        Time::SetScale(0);
        for (int click = 0; click < 3; ++click) {
            finger.Tap(*button.GetComponent<Button>());
            Step();
            // The punch shows although game time stands, and so the next tap finds the button
            // still enlarged.
            EXPECT_GT(button.GetTransform().LocalScale().x, 2.01f) << form;
        }
        Run(1);
        // Exactly 2 again: a punch that took the enlarged scale for its rest would not come back
        // to it.
        EXPECT_EQ(button.GetTransform().LocalScale(), Vec3(2)) << form;
    }
}

TEST_F(Buttons, HoldingRepeatsUntilTheFingerLiftsOrTheButtonHides) {
    Show(R"(
name: B
components: {PimButton: {useClickSound: false}, ButtonHoldHandler: {_target: Tip}}
children: [{name: Tip, active: false, components: {Image: {}}}])");
    PimButton& button = At<PimButton>("B");
    int calls = 0;
    const Handler<> count = [&] { ++calls; };
    button.onDownHolding.AddListener(count);
    // Added twice, it still counts once for each event, as the totals below show.
    button.onDownHolding.AddListener(count);

    finger.Press({500, 500});
    finger.Lift();
    Step(5);
    // Press and lift within one frame still give one call, and none after it.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(At<Image>("B/Tip").IsLive());

    finger.Press({500, 500});
    Step(5);
    // Five frames of holding add five calls to the first one.
    EXPECT_EQ(calls, 6);
    EXPECT_TRUE(At<Image>("B/Tip").IsLive());
    button.Object().SetActive(false);
    Step(5);
    EXPECT_EQ(calls, 6);
}

class MuteButton final : public BaseToggleButton {
public:
    std::string heard;

private:
    void OnToggleOn() override { heard += '+'; }
    void OnToggleOff() override { heard += '-'; }
};

TEST_F(Buttons, AToggleButtonSwapsItsSprite) {
    Register<MuteButton>();
    Show(R"(
name: B
components: {Image: {}, Button: {}, MuteButton: {button: ., image: ., onSprite: NoticeDot, offSprite: GaugePill}})");
    MuteButton& mute = At<MuteButton>("B");
    mute.Initialize();
    finger.Tap(mute);
    EXPECT_EQ(At<Image>("B").GetSprite()->Name(), "NoticeDot");
    mute.SetButtonToggleState(true);
    finger.Tap(mute);
    EXPECT_EQ(At<Image>("B").GetSprite()->Name(), "GaugePill");
    // Setting the state to on while it is on already calls OnToggleOn again, hence the second
    // plus.
    EXPECT_EQ(mute.heard, "++-");
}

class Gauge : public FrameworkUiTest {
protected:
    Gauge() { bar.Initialize(); }

    float Fill(const std::string& name) const { return At<Image>("Bar/" + name).FillAmount(); }

    GaugeBar& bar = *Show(R"(
name: Bar
components:
  CanvasGroup: {}
  GaugeBar:
    canvasGroup: .
    gaugeBar: Fill
    hpValue: Number
    updateEffectSystem:
      {gaugeBar: Fill, gaugeEffectBar: Trail, useShield: true, shieldGaugeBar: Shield, useBlink: true, blinkImage: Blink}
children:
  - {name: Trail, components: {Image: {}}}
  - {name: Fill, components: {Image: {}}}
  - {name: Shield, components: {Image: {}}}
  - {name: Blink, components: {Image: {}}}
  - {name: Number, components: {Text: {color: '#FF0000'}}})")
                         .GetComponent<GaugeBar>();
};

TEST_F(Gauge, ShowsHealthAndShieldAndHidesWhileFull) {
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // With 80 health, 40 shield and a maximum of 100, the total of 120 is the scale: the fill is
    // 80 / 120 and the number 120. Health below zero empties the bar but keeps its number, and a
    // maximum of 0 gives an empty bar.
    const struct {
        int health, max, shield;
        float fill, alpha;
        const char* number;
        Color color;
    } cases[] = {
        {30, 100, 0, 0.3f, 1, "30", red}, {80, 100, 40, 2 / 3.0f, 1, "120", blue},
        {100, 100, 0, 1, 0, "100", red},  {-5, 100, 0, 0, 1, "-5", red},
        {0, 0, 0, 0, 1, "0", red},
    };
    for (const auto& c : cases) {
        bar.Initialize();
        bar.UpdateHPBar(c.health, c.max, c.shield, false);
        EXPECT_FLOAT_EQ(Fill("Fill"), c.fill) << c.number;
        EXPECT_EQ(At<CanvasGroup>("Bar").Alpha(), c.alpha) << c.number;
        EXPECT_EQ(At<Text>("Bar/Number").GetText(), c.number);
        EXPECT_EQ(At<Text>("Bar/Number").GetColor(), c.color) << c.number;
    }
    bar.UpdateArmorGauge(1, 4);
    EXPECT_EQ(Fill("Shield"), 0.25f);
}

TEST_F(Gauge, ASecondHitRestartsTheTrailsWaitAndTheBlink) {
    bar.UpdateHPBar(70, 100, false);
    Run(0.2);
    bar.UpdateHPBar(40, 100, false);
    Run(0.2);
    EXPECT_TRUE(At<Image>("Bar/Blink").IsEnabled());
    Run(0.25);
    EXPECT_FALSE(At<Image>("Bar/Blink").IsEnabled());
    // It is 0.65 seconds since the first hit but 0.45 since the second, and the trail still waits.
    // At 0.75 it is on its way from 1 to 0.4, and at 1.05 it has arrived.
    EXPECT_EQ(Fill("Trail"), 1);
    Run(0.3);
    EXPECT_NEAR(Fill("Trail"), 0.55f, 0.05f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Fill("Trail"), 0.4f);
}

TEST_F(Gauge, ShakesAroundWhereverItIsPut) {
    Transform& transform = bar.GetTransform();
    bar.UpdateHPBar(70, 100, true);
    Step(3);
    EXPECT_NE(transform.LocalPosition(), Vec3(0));
    // Moved in mid-shake: the shake has to end at the new place, not the one it began from.
    transform.SetLocalPosition({50, 0, 0});
    Run(1);
    EXPECT_EQ(transform.LocalPosition(), Vec3(50, 0, 0));
}

class Clips : public FrameworkUiTest {
protected:
    // Made inactive, so nothing plays before Play is called. The inner braces wrap the fields in a
    // YAML map.
    SpriteClip& Make(std::string_view fields) {
        Show(fmt::format("{{name: C, active: false, components: {{UiRect: {{}}, Image: {{}}, SpriteClip: {{{}}}}}}}",
                         fields));
        return At<SpriteClip>("C");
    }

    std::string_view Shown() const { return At<Image>("C").GetSprite()->Name(); }

    int calls = 0;
    const Handler<> count = [this] { ++calls; };
};

TEST_F(Clips, PlaysEachFrameForItsShareThenHidesAndCallsBackOnce) {
    SpriteClip& clip = Make("_spriteList: [NoticeDot, JoystickKnob], _playTime: 1, _isAutoPlay: true");
    clip.Play(count);
    // Two sprites share 1 second, so the change comes at 0.5 and the end at 1.
    Run(0.45);
    EXPECT_EQ(Shown(), "NoticeDot");
    Run(0.1);
    EXPECT_EQ(Shown(), "JoystickKnob");
    EXPECT_EQ(At<UiRect>("C").Size(), Catalogue::Get<Sprite>("JoystickKnob").PixelSize());
    Run(0.5);
    EXPECT_FALSE(clip.IsLive());
    EXPECT_EQ(calls, 1);

    clip.Play(count);
    Run(0.6);
    clip.Stop();
    Run(2);
    EXPECT_EQ(Shown(), "NoticeDot");
    EXPECT_EQ(calls, 1);
}

TEST_F(Clips, ALoopWithNoPlayTimeTakesAFrameEachAndNeverCallsBack) {
    SpriteClip& clip = Make("_spriteList: [NoticeDot, JoystickKnob], _isLoop: true");
    clip.Play(count);
    Step(3);
    EXPECT_EQ(Shown(), "JoystickKnob");
    // Ending the loop hides the clip on the next frame, still without a call.
    clip.SetLoop(false);
    Step();
    EXPECT_FALSE(clip.IsLive());
    EXPECT_EQ(calls, 0);

    // With two sprites the last valid index is 1; the error comes at once, without a frame.
    clip.SetSprite(2).Forget();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[ SpriteClip ] _spriteList.Count(2) is smaller than index(2)."});
}

TEST_F(Clips, AnEmptyListIsAnErrorAndPlaysNothing) {
    Make("_isLoop: true, _playTime: 1").Play(count);
    Run(1);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"[ SpriteClip ] _spriteList is null."});
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace saltpaw
