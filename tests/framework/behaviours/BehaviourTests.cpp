/*
 * Runs the framework's small behaviour components on single objects and reads the resulting pose
 * after a known number of frames. A step is a sixtieth of a second, so frames and seconds can be
 * converted into each other. The fixture supplies the app, with the behaviours registered so that
 * object text can name them.
 */
#include <gmock/gmock.h>

#include "engine/app/Time.h"
#include "engine/render/ReflectionProbe.h"
#include "framework/behaviours/BehaviourComponents.h"
#include "framework/behaviours/SkyboxCubemapUpdater.h"
#include "framework/behaviours/motion/PunchRotation.h"
#include "framework/behaviours/motion/PunchScale.h"
#include "framework/behaviours/motion/ScaleBreath.h"
#include "framework/behaviours/relays/AnimationEventHandler.h"
#include "framework/behaviours/relays/AnimationStringEventHandler.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

class Behaviours : public testing::Test {
protected:
    // The app is a member and so exists before this body runs, which the current registry depends
    // on.
    Behaviours() { RegisterBehaviourComponents(ComponentRegistry::Current()); }

    static float Tilt(const SceneObject& object) { return EulerAngles(object.GetTransform().Rotation()).z; }
    static float Size(const SceneObject& object) { return object.GetTransform().LocalScale().x; }

    TestApp app;
};

TEST_F(Behaviours, RelaysPassOnTheirOwnEventsOnly) {
    SceneObject& object = app.Spawn("{components: {AnimationEventHandler: {}, AnimationStringEventHandler: {}}}");
    auto& plain = *object.GetComponent<AnimationEventHandler>();
    auto& keyed = *object.GetComponent<AnimationStringEventHandler>();
    std::string heard;
    plain.Initialize([&] { heard += "action "; });
    plain.onAnimationEnd += [&] { heard += "end "; };
    const AnimationStringEventHandler::EventData events[] = {{"Step", [&] { heard += "step "; }}};
    keyed.Initialize(events);
    // A second call adds to the first instead of replacing it, so one Step event is heard twice.
    // Jump is not in the table and is heard by nobody.
    keyed.Initialize(events);

    plain.OnAnimationEvent("Event_Restore", "");
    keyed.OnAnimationEvent("Event_Action", "Jump");
    plain.OnAnimationEvent("Event_Action", "");
    keyed.OnAnimationEvent("Event_Action", "Step");
    EXPECT_EQ(heard, "action end step step ");
}

TEST_F(Behaviours, ATurnStartsOverWhenItIsSwitchedOffAndOn) {
    // The turn has to go on while the game's time stands still.
    Time::SetScale(0);
    SceneObject& sign = app.Spawn("{components: {DORotationController: {target: .}}}");
    app.Step(15);
    EXPECT_NEAR(Tilt(sign), 5, 0.5f);
    sign.SetActive(false);
    app.Step(15);
    // Switching off puts the object back to its starting angle. After switching on, the count
    // begins anew, without the 15 frames from before.
    EXPECT_EQ(Tilt(sign), 0);
    sign.SetActive(true);
    app.Step(120);
    EXPECT_NEAR(Tilt(sign), 10, 0.01f);
    // It passes 5 degrees again, as it did 15 frames into the first round.
    app.Step(105);
    EXPECT_NEAR(Tilt(sign), 5, 0.5f) << "its second round";
}

TEST_F(Behaviours, ASpinGoesAllTheWayRoundAnyAxis) {
    SceneObject& wheel = app.Spawn("{components: {RotateAxis: {speed: 90, AxisX: true}}}");
    app.Step(120);
    // 120 frames are 2 seconds, and 2 * 90 = 180 degrees turn the up axis upside down. The matrix
    // shows this without the ambiguity of Euler angles.
    EXPECT_NEAR(wheel.GetTransform().LocalToWorld().y.y, -1, 0.01f);
}

TEST_F(Behaviours, PunchesComeBackToThePoseOfTheTemplate) {
    SceneObject& object =
        app.Spawn("{rotation: 30, scale: 2, components: {PunchScale: {}, PunchRotation: {strength: [0, 0, 20]}}}");
    app.Step(55);
    EXPECT_NEAR(Tilt(object), 30, 0.01f);
    for (int punch = 0; punch < 2; ++punch) {
        // The second punch starts 4 frames into the first, while the scale is already above 2. It
        // must still return to 2 and not take the scale of that moment as its rest.
        object.GetComponent<PunchScale>()->StartPunchAnimation();
        app.Step(4);
        EXPECT_GT(Size(object), 2);
    }
    // Nobody started this one: the rotation punch had come to rest at frame 55 and is under way
    // again by itself.
    EXPECT_GT(Tilt(object), 31);

    object.GetComponent<PunchRotation>()->Stop();
    app.Run(1);
    EXPECT_NEAR(Tilt(object), 30, 0.01f);
    EXPECT_FLOAT_EQ(Size(object), 2);
}

TEST_F(Behaviours, BreathingIsRelativeAndGrowingIsAbsolute) {
    SceneObject& breathing = app.Spawn("{scale: 2, components: {ScaleBreath: {}}}");
    SceneObject& growing = app.Spawn("{scale: 2, components: {ScaleAnimation: {}}}");
    // Breathing multiplies the object's own scale, from 2 * 0.95 = 1.9 to 2 * 1.05 = 2.1, and is
    // applied from the start. Growing ignores the 2 and ends at 1.2, where a relative one would
    // reach 2.4.
    EXPECT_FLOAT_EQ(Size(breathing), 1.9f);
    app.Step();
    EXPECT_NEAR(Size(growing), 1.6f, 0.03f);
    app.Step(89);
    EXPECT_NEAR(Size(breathing), 2.1f, 0.01f);
    EXPECT_FLOAT_EQ(Size(growing), 1.2f);

    breathing.GetComponent<ScaleBreath>()->StopAnimation();
    app.Step(5);
    EXPECT_FLOAT_EQ(Size(breathing), 2);
}

TEST_F(Behaviours, ABillboardFollowsTheCameraThatItFoundWhenItWasEnabled) {
    // No camera exists yet when this one is enabled, and it does not look for one later, so it
    // never turns.
    SceneObject& early = app.Spawn("{components: {BillboardObject: {}}}");
    app.Spawn("{rotation: 40, components: {Camera: {}}}");
    SceneObject& late = app.Spawn("{components: {BillboardObject: {}}}");
    app.Step();
    EXPECT_EQ(Tilt(early), 0);
    EXPECT_NEAR(Tilt(late), 40, 0.01f);
}

TEST_F(Behaviours, ATimedObjectGoesEvenWhileItIsSwitchedOff) {
    const Ref<SceneObject> object = app.Spawn("{components: {GODestroyer: {destroyTime: 2}}}");
    app.Run(1.9);
    object->SetActive(false);
    // The total of 2.1 seconds passes the limit of 2 while the object is inactive, so its time
    // must not depend on its own updates. The Ref turns false once the object is gone.
    app.Run(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Behaviours, TheSkyBecomesTheReflectionAtTheEndOfTheFrame) {
    auto& camera = *app.Spawn("{components: {Camera: {background: '#3FD0DA'}}}").GetComponent<Camera>();
    SkyboxCubemapUpdater::UpdateSkyboxCubemapTexture(camera);
    EXPECT_EQ(Environment::Current().reflectionMode, ReflectionMode::Custom);
    // The mode changes at once, but the picture itself follows only when the frame ends.
    EXPECT_FALSE(Environment::Current().customReflection);
    app.Step();
    EXPECT_EQ(Environment::Current().customReflection, camera.background);
}

}  // namespace
}  // namespace saltpaw
