#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/shell/Game.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/overlay/TutorialArrow.h"
#include "game/tutorial/overlay/TutorialCanvas.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using Trace = std::vector<std::string>;
using enum TutorialGroupType;

// Keeps the saved state of each group in a map that tests can fill beforehand and read afterwards.
// A group not yet in it counts as able to start.
class NotingManager final : public BaseTutorialManager {
public:
    OrderedMap<TutorialGroupType, TutorialState> states;

private:
    TutorialState GetGroupState(TutorialGroupType type) override {
        return states.GetOrAdd(type, TutorialState::AbleToStart);
    }
    void OnStartTutorial() override {}
    void _OnEndTutorialGroup(TutorialGroupType type) override { states[type] = TutorialState::End; }
};

// Answers the question whether it can start with whatever the test has put into the answer field,
// which may change while the tutorial runs.
class ScriptedGroup final : public TutorialGroupBase {
public:
    void Describe(Fields& fields) override {
        fields("type", type);
        fields("answer", answer);
    }
    // The enum needs its namespace here, because this method has the same name and hides it inside
    // the class.
    saltpaw::TutorialGroupType TutorialGroupType() const override { return type; }
    TutorialState IsStartable() const override { return answer; }

    saltpaw::TutorialGroupType type = None;
    TutorialState answer = TutorialState::AbleToStart;
};

/// Lasts one frame.
class NotingStep final : public TutorialMemberBase {
public:
    using TutorialMemberBase::InstantiateTargetObject;

private:
    Routine Execute() override {
        // Written before the first wait, so a step shows up in the trace as soon as it starts,
        // even if no frame follows.
        PerApp<Trace>().push_back(Name());
        co_await NextFrame();
    }
    void OnEndTutorial() override { PerApp<Trace>().push_back("/" + Name()); }
};

class TutorialFramework : public testing::Test {
protected:
    TutorialFramework() {
        // The components must be registered before the spawn below, whose text refers to them by
        // name. Group A has step a2 nested in a1 and one inactive step; B is a group and its own
        // step in one object.
        RegisterTutorialComponents(ComponentRegistry::Current());
        app.Register<NotingManager, ScriptedGroup, NotingStep>();
        root = app.Spawn(R"(
components: {NotingManager: {tutorialGroups: [A, B]}}
children:
  - {template: Tutorial/Overlay}
  - name: A
    components: {ScriptedGroup: {type: BasicControl}}
    children:
      - {name: a1, components: {NotingStep: }, children: [{name: a2, components: {NotingStep: }}]}
      - {name: off, active: false, components: {NotingStep: }}
  - {name: B, components: {ScriptedGroup: {type: FirstHunting}, NotingStep: }}
)");
    }

    NotingManager& Manager() { return *root->GetComponent<NotingManager>(); }
    ScriptedGroup& First() { return *root->GetComponentInChildren<ScriptedGroup>(); }
    static TutorialCanvas& Overlay() { return *TutorialCanvas::Instance(); }

    void Start() {
        Manager().Initialize();
        Manager().StartTutorial();
    }

    TestApp app;
    Ref<SceneObject> root;
};

TEST_F(TutorialFramework, PlaysEachGroupOnceInOrder) {
    Start();
    // Starting again while a group plays must not restart it, and starting once more after the end
    // must not replay anything.
    Manager().StartTutorial();
    EXPECT_TRUE(Overlay().Object().IsActive());
    app.Step(10);
    Manager().StartTutorial();
    // A nested step follows its parent, and the inactive one is left out.
    EXPECT_EQ(PerApp<Trace>(), (Trace{"a1", "/a1", "a2", "/a2", "B", "/B"}));
    EXPECT_EQ(Manager().states[FirstHunting], TutorialState::End);
    EXPECT_FALSE(Manager().IsPlayingTutorial());
    EXPECT_FALSE(Overlay().Object().IsActive());
}

TEST_F(TutorialFramework, AsksAGroupAgainThatCouldNotStart) {
    First().answer = TutorialState::None;
    Start();
    // The None in the message is the group's answer; its type is BasicControl. The manager reports
    // it and goes on to the next group.
    EXPECT_EQ(app.TakeErrors(), Trace{"에러러러 type = None"});
    First().answer = TutorialState::UnableToStart;
    app.Step(10);
    First().answer = TutorialState::AbleToStart;
    // The answer is asked for anew at each start, so the first group now begins. Its trace ends at
    // "a1" because no frame has passed since.
    Manager().StartTutorial();
    EXPECT_EQ(PerApp<Trace>(), (Trace{"B", "/B", "a1"}));
}

// A group can also report that it is already over. It is then recorded as ended without playing a
// step, and B starts in the same call.
TEST_F(TutorialFramework, RecordsAGroupThatSaysItHasEnded) {
    First().answer = TutorialState::End;
    Start();
    EXPECT_EQ(Manager().states[BasicControl], TutorialState::End);
    EXPECT_EQ(PerApp<Trace>(), Trace{"B"});
}

TEST_F(TutorialFramework, AGroupSavedInAnyStateButAbleToStartNeverPlays) {
    Manager().states[BasicControl] = TutorialState::UnableToStart;
    Manager().states[FirstHunting] = TutorialState::None;
    Start();
    // Changing the saved states now is too late: groups that were not able to start when the
    // manager was initialized stay out for good.
    Manager().states[BasicControl] = Manager().states[FirstHunting] = TutorialState::AbleToStart;
    Manager().StartTutorial();
    app.Step(3);
    EXPECT_TRUE(PerApp<Trace>().empty());
    EXPECT_FALSE(Manager().IsPlayingTutorial());
}

TEST_F(TutorialFramework, AForcedStopCleansUpAndRecordsNothing) {
    Start();
    Manager().ForceStopTutorial();
    app.Step(10);
    // The running step still gets its ending, but a2 does not follow in the ten frames afterwards.
    EXPECT_EQ(PerApp<Trace>(), (Trace{"a1", "/a1"}));
    EXPECT_EQ(Manager().states[BasicControl], TutorialState::AbleToStart);
    EXPECT_FALSE(Manager().IsPlayingTutorial());
    // Unlike a normal end, a forced stop leaves the overlay switched on.
    EXPECT_TRUE(Overlay().Object().IsActive());
}

TEST_F(TutorialFramework, AGroupRecordedAsEndedByAStepDoesNotStartAgain) {
    Start();
    Manager().ForceStopTutorial();
    // Stands for a step that records its own group as ended. The stopped group would otherwise be
    // started again, so the saved state must be read once more at this start.
    Manager().states[BasicControl] = TutorialState::End;
    Manager().StartTutorial();
    EXPECT_EQ(PerApp<Trace>(), (Trace{"a1", "/a1", "B"}));
}

TEST_F(TutorialFramework, TheOverlayShowsOnlyWhatItIsAskedFor) {
    Start();
    for (const Transform* part : Overlay().GetTransform().Children()) EXPECT_FALSE(part->Object().IsActive());

    Overlay().SetTopTextKey("Hello");
    EXPECT_TRUE(Overlay().TopText()->IsActive());
    EXPECT_EQ(Overlay().TopText()->GetComponentInChildren<Text>()->GetText(), "Hello");
    // An empty text hides the whole box, not just the words.
    Overlay().SetTopText("");
    EXPECT_FALSE(Overlay().TopText()->IsActive());

    Tutorial::TutorialArrow& pointer = *Overlay().TutorialArrow();
    const Transform& moving = *pointer.GetTransform().Find("Moving");
    // An unusual scale, so that the check after Off can tell whether it was reset.
    pointer.GetTransform().SetLocalScale(Vec3(2));
    pointer.On(Tutorial::ArrowAnimationType::Loop);
    // The move takes 0.01 seconds, less than one frame, so two steps are enough to bring the arrow
    // to its goal.
    pointer.DoArrowMove({}, {100, 200, 0}, 0.01f, true);
    app.Step(2);
    EXPECT_LT(Distance(moving.Position2D(), Vec2(100, 200)), 0.01f);
    pointer.Off();
    EXPECT_EQ(moving.LocalPosition(), Vec3(0));
    EXPECT_EQ(pointer.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(TutorialFramework, ACopyOfATargetLiesOverTheOriginal) {
    SceneObject& canvas = app.Spawn(R"(
components: {Canvas: }
children: [{name: Target, components: {UiRect: {anchor: TopRight, position: [-20, -30], size: [200, 100]}}}])");
    UiRect& target = *canvas.GetTransform().Find("Target")->Object().GetComponent<UiRect>();
    // A step before copying and another after it let the layout place each rectangle before they
    // are compared.
    app.Step();
    UiRect& copy = NotingStep::InstantiateTargetObject(target);
    app.Step();
    // The copy has no parent, while the target is anchored to the top right of its canvas, so the
    // copy must keep size and place without that canvas.
    EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy.Size(), target.Size());
    EXPECT_EQ(copy.GetTransform().Position(), target.GetTransform().Position());
}

}  // namespace
}  // namespace saltpaw
