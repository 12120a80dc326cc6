/*
 * Runs a small cat controller in a test app and checks poses, state names and events after set
 * spans of simulated time. The fixture registers the controller, spawns the cat and steps once;
 * each test then sets parameters, advances the app and compares the body with its spawned values.
 * Clips work relative to those values: offsets are added and scales multiplied. Events are
 * collected in the order in which they are heard.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kWalk = Animator::ParameterId("Walk");
constexpr int kSwim = Animator::ParameterId("Swim");
constexpr int kCook = Animator::ParameterId("Cook");
constexpr int kJump = Animator::ParameterId("Jump");

// The order of transitions matters: Jump beats Cook, Cook beats Swim, and the unconditional Stand
// takes what is left. Meanwhile the second layer turns the body by 30 * sin(2π * 2 * t / 2)
// degrees, which is 30 at 0.25 s and -30 at 0.75 s.
constexpr std::string_view kCat = R"(
parameters: {Walk: Float, Swim: Bool, Cook: Bool, Jump: Trigger}
clips:
  Idle: {}
  Walk: {tracks: {Body: {x: 4}}}
  Swim: {tracks: {Body: {y: 2, scale: 2, alpha: 0.5, order: 7}, Body/Helmet: {active: true}}}
  Cook: {length: 0.5, events: {0: Stir, 0.25: [Say hello there, Taste]}}
  Jump: {length: 0.5, loop: false, tracks: {Body: {y: [0, 1, 0]}}, events: {0.5: Land}}
  Swish: {length: 2, tracks: {Body: {angle: {sine: 30, cycles: 2}}}}
layers:
  - states: {Stand: {blend: Walk, clips: [Idle, Walk], damping: 0.5}, Swim: , Cook: , Jump: }
    transitions:
      - {to: Jump, when: Jump, fade: 0}
      - {to: Cook, when: [Cook, Walk < 0.5]}
      - {to: Swim, when: Swim, fade: 1}
      - {to: Stand, fade: 1}
  - states: {Swish: }
)";

class Ear final : public Component, public AnimationListener {
public:
    void OnAnimationEvent(std::string_view name, std::string_view argument) override {
        heard.push_back(fmt::format("{}({})", name, argument));
    }

    std::vector<std::string> heard;
};

// The text is parsed and the controller built here, so a faulty one throws from this call.
void AddController(const std::string& name, std::string_view yaml) {
    Catalogue::Add("", name, std::make_unique<AnimatorController>(DataNode::Parse(yaml, name)));
}

// The order of the members matters: SpawnCat uses `app`, and the references after `cat` are looked
// up in the spawned object.
class Animating : public testing::Test {
protected:
    SceneObject& SpawnCat() {
        AddController("TestCat", kCat);
        app.Register<Ear>();
        SceneObject& spawned = app.Spawn(R"(
            components: {Animator: {controller: TestCat, cullRadius: 2}, Ear: {}}
            children:
              - {name: Body, position: [0, 10], scale: 3, components: {SpriteRenderer: {}}, children: [{name: Helmet, active: false}]}
        )");
        app.Step();
        return spawned;
    }

    TestApp app;
    SceneObject& cat = SpawnCat();
    Animator& animator = *cat.GetComponent<Animator>();
    Transform& body = *cat.GetTransform().Find("Body");
    std::vector<std::string>& heard = cat.GetComponent<Ear>()->heard;
};

TEST_F(Animating, FadesToAPoseRelativeToTheTemplateAndBackWithoutAJump) {
    const SpriteRenderer& renderer = *body.Object().GetComponent<SpriteRenderer>();
    const SceneObject& helmet = body.Find("Helmet")->Object();
    // Half of the one-second fade applies half of the clip: y is 10 + 2 / 2, scale 3 * 1.5 and
    // alpha 1 - 0.5 / 2. Order and activity cannot be halved and already have the clip's values.
    animator.SetBool(kSwim, true);
    app.Run(0.5);
    EXPECT_NEAR(body.LocalPosition().y, 11, 1e-3);
    EXPECT_NEAR(body.LocalScale().x, 4.5, 1e-3);
    EXPECT_NEAR(renderer.color.a, 0.75, 1e-3);
    EXPECT_EQ(renderer.sortingOrder, 7);
    EXPECT_TRUE(helmet.IsActive());

    // Turning back halfway must start from the pose reached, so y stays near 11 at first. Once the
    // fade is over, the template's values are back exactly.
    animator.SetBool(kSwim, false);
    app.Step();
    EXPECT_NEAR(body.LocalPosition().y, 11, 0.01);
    app.Run(1);
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 10, 0));
    EXPECT_EQ(renderer.sortingOrder, 0);
    EXPECT_FALSE(helmet.IsActive());
}

TEST_F(Animating, ABlendFollowsItsParameterWhileAnotherLayerRuns) {
    // With a damping of 0.5 s the blend is halfway after 0.25 s, so x is 4 / 2.
    animator.SetFloat(kWalk, 1);
    app.Run(0.25);
    EXPECT_NEAR(body.LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(EulerAngles(body.LocalRotation()).z, 30, 0.3);
    app.Run(0.5);
    EXPECT_EQ(body.LocalPosition().x, 4);
    EXPECT_NEAR(EulerAngles(body.LocalRotation()).z, 330, 0.3);
}

TEST_F(Animating, TheFirstTransitionWinsAndATriggeredClipPlaysToItsEnd) {
    animator.SetBool(kSwim, true);
    animator.SetBool(kCook, true);
    // Three frames show that Cook holds its place although the condition of Swim is true as well.
    for (int frame = 0; frame < 3; ++frame) {
        app.Step();
        EXPECT_EQ(animator.StateName(), "Cook");
    }
    // Walk at 1 breaks the `Walk < 0.5` of Cook, so Swim is what follows when Jump ends at 0.5 s.
    // At 0.25 s the jump is at its peak, y = 10 + 1.
    animator.SetFloat(kWalk, 1);
    animator.SetTrigger(kJump);
    app.Run(0.25);
    EXPECT_EQ(animator.StateName(), "Jump");
    EXPECT_FALSE(animator.GetBool(kJump));
    EXPECT_NEAR(body.LocalPosition().y, 11, 1e-3);
    app.Run(0.3);
    EXPECT_EQ(animator.StateName(), "Swim");
    // Cook ran for a few frames only, too short for its events at 0.25 s, while Land lies at the
    // very end of its clip and must still come.
    EXPECT_THAT(heard, ElementsAre("Stir()", "Land()"));
}

TEST_F(Animating, EventsComeOnceALapAlsoOutOfSightWhereNothingIsPosed) {
    app.Spawn("{position: [100, 0], components: {Camera: {}}}");
    const Quat lastSeen = body.LocalRotation();
    animator.SetBool(kCook, true);
    // 0.6 s covers one lap of 0.5 s and the start of the next, hence the second Stir.
    app.Run(0.6);
    EXPECT_THAT(heard, ElementsAre("Stir()", "Say(hello there)", "Taste()", "Stir()"));
    EXPECT_EQ(body.LocalRotation(), lastSeen);
    cat.GetTransform().SetPosition2D({93, 0});
    app.Step();
    EXPECT_NE(body.LocalRotation(), lastSeen);
}

TEST_F(Animating, StartsAfreshAfterBeingSwitchedOffButKeepsWhatWasSetMeanwhile) {
    animator.SetBool(kCook, true);
    app.Step();
    cat.SetActive(false);
    animator.SetBool(kSwim, true);
    // Swim is a Bool, so resetting it as a trigger must leave it set. Cook, set before the
    // switch-off, must be forgotten, or it would win over Swim.
    animator.ResetTrigger(kSwim);
    cat.SetActive(true);
    app.Step();
    EXPECT_EQ(animator.StateName(), "Swim");
    // The whole offset, 10 + 2, is there after one step: a fresh start does not fade in.
    EXPECT_EQ(body.LocalPosition().y, 12);
}

TEST_F(Animating, ARandomStartSetsACrowdOutOfStep) {
    AddController("Bob", "{clips: {Bob: {tracks: {.: {y: [0, 1]}}}}, layers: [{randomStart: true, states: {Bob: }}]}");
    const SceneObject& first = app.Spawn("components: {Animator: {controller: Bob}}");
    const SceneObject& second = Instantiate(first);
    app.Step();
    EXPECT_NE(first.GetTransform().Position(), second.GetTransform().Position());
}

TEST_F(Animating, ChangingStatesAllocatesNothing) {
    const auto dip = [&] {
        for (const bool swims : {true, false}) {
            animator.SetBool(kSwim, swims);
            app.Run(0.3);
        }
    };
    // The first dip may allocate; the second is the one counted. 0.3 s cuts the one-second fades
    // short, so interrupted fades are covered too.
    dip();
    EXPECT_EQ(CountAllocations(dip), 0u);
}

TEST_F(Animating, FaultsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{clips: {A: {tracks: {B: {wiggle: 1}}}}, layers: [{states: {A: }}]}", "wiggle: unknown field"},
        {"{clips: {A: {tracks: {B: {sprite: NoSuchArt}}}}, layers: [{states: {A: }}]}", "NoSuchArt"},
        {"{layers: [{states: {A: }}]}", "no clip named \"A\""},
        {"{clips: {A: }, layers: [{states: {A: }, transitions: [{to: B}]}]}", "no state named \"B\""},
        {"{clips: {A: }, layers: [{states: {A: }, transitions: [{to: A, when: not P}]}]}", "no parameter named \"P\""},
        {"{clips: {A: }, layers: [{states: {A: }, transitions: [{to: A, when: P >= 1}]}]}", "when: expected"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { AddController("Bad", yaml); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    // This cat lacks the Helmet that a track names. The controller itself is sound, so the fault
    // shows as a logged error once it meets the object, not as an exception.
    app.Spawn(
        "{components: {Animator: {controller: TestCat}}, children: [{name: Body, components: {SpriteRenderer: {}}}]}");
    app.Step();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Body/Helmet")));
}

}  // namespace
}  // namespace saltpaw
