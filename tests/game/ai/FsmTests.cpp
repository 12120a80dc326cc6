/*
 * Drives FsmControlSystem with scripted states and checks which state is left running when
 * requests, entries, exits and queued actions overlap. The fixture hands the machine three
 * Scripted states, whose callbacks call back into that same machine in the middle of a change. The
 * tests then step the app a few frames and look at which state counted them, so a state left
 * running by mistake shows up as well. The last test asks FsmFactory for states and checks which
 * types it refuses, and which refusals it logs.
 */
#include <gmock/gmock.h>

#include "game/ai/FsmControlSystem.h"
#include "game/ai/FsmFactory.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/tycoon/npc/NpcCat.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using enum FsmStateType;

struct Actor {
    std::string Name() const { return "Actor"; }
};

/// Counts its frames, and does what the test says at each moment.
struct Scripted final : BaseFsm<Actor> {
    explicit Scripted(FsmStateType type) : type(type) {}

    FsmStateType FsmType() const override { return type; }
    void OnEnter(OnComplete) override { onEnter(); }

    Task<> OnExecute(CancellationToken token) override {
        // The condition is asked before each wait, so a state whose first answer is false ends
        // without letting a frame pass.
        while (keepsGoing()) {
            co_await NextFrame(token);
            ++frames;
        }
    }

    void OnExit() override {
        ++exits;
        onExit();
    }

    FsmStateType type;
    Handler<> onEnter, onExit;
    std::function<bool()> keepsGoing = [] { return true; };
    int frames = 0;
    int exits = 0;
};

struct Fsm : testing::Test {
    Fsm() {
        std::vector<std::unique_ptr<IFsmState<Actor>>> states;
        for (const FsmStateType type : {NpcIdle, NpcMove, NpcSleep}) states.push_back(std::make_unique<Scripted>(type));
        machine.Initialize(actor, std::move(states));
    }

    // The cast holds because the fixture fills the machine with Scripted states alone. Ask only
    // for the three types given in the constructor.
    Scripted& State(FsmStateType type) { return static_cast<Scripted&>(*machine.GetFsmState(type)); }

    void ExpectOnlyRunning(FsmStateType running) {
        EXPECT_EQ(machine.CurrentFsmStateType(), running);
        // Frames counted earlier in the test are cleared first, so after three steps the running
        // state must stand at exactly 3 and the others at 0. With None no type matches, and all
        // three must stay at 0.
        for (const FsmStateType type : {NpcIdle, NpcMove, NpcSleep}) State(type).frames = 0;
        app.Step(3);
        for (const FsmStateType type : {NpcIdle, NpcMove, NpcSleep})
            EXPECT_EQ(State(type).frames, type == running ? 3 : 0);
    }

    // Members are destroyed in reverse order, so the machine goes while the actor and the app
    // still exist.
    TestApp app;
    Actor actor;
    FsmControlSystem<Actor> machine;
};

TEST_F(Fsm, TheRequestThatCutsAStateShortBeatsWhatItsExitAsksFor) {
    State(NpcMove).onExit = [&] { machine.ChangeState(NpcIdle); };
    machine.ChangeState(NpcMove);
    machine.ChangeState(NpcSleep);
    ExpectOnlyRunning(NpcSleep);

    // The same when both requests were queued.
    State(NpcSleep).onExit = [&] { machine.ChangeState(NpcMove); };
    // Sleep is already running, and passing true restarts it. Its exit asks for Move, yet the
    // restart must win.
    machine.ChangeState(NpcSleep, true);
    ExpectOnlyRunning(NpcSleep);
}

TEST_F(Fsm, WhatAStateThatEndsAtOnceAsksForGoesBeforeTheRequestsThatWait) {
    Scripted& move = State(NpcMove);
    // Move ends at once and its exit asks for Idle while Sleep still waits. The order must be
    // Move, Idle, Sleep; if Idle were put behind Sleep, Idle would be left running.
    move.keepsGoing = [] { return false; };
    move.onExit = [&] { machine.ChangeState(NpcIdle); };
    machine.QueueAction([&] {
        machine.ChangeState(NpcMove);
        machine.ChangeState(NpcSleep);
    });
    EXPECT_EQ(move.exits, 1);
    ExpectOnlyRunning(NpcSleep);
}

TEST_F(Fsm, AnActionQueuedOnTheWayOutFindsWhatTheExitAskedForAndWhatItAsksForComesLast) {
    Scripted& move = State(NpcMove);
    FsmStateType found = None;
    move.onExit = [&] {
        // OnExit raises the count before it calls this, so the first exit sees 1 and goes on. Move
        // is left again further down, and that second exit must ask for nothing.
        if (move.exits > 1) return;
        machine.ChangeState(NpcIdle);
        // The requests run as Idle, then this action, then Sleep, then the Move asked for here. So
        // the action finds Idle, and Move is left running.
        machine.QueueAction([&] {
            found = machine.CurrentFsmStateType();
            machine.ChangeState(NpcMove);
        });
    };
    machine.ChangeState(NpcMove);
    machine.ChangeState(NpcSleep);
    EXPECT_EQ(found, NpcIdle);
    ExpectOnlyRunning(NpcMove);

    // Leaving the stage drops an action that waits, with the changes.
    bool ran = false;
    State(NpcSleep).onEnter = [&] {
        machine.QueueAction([&] { ran = true; });
        machine.CancelTask(true);
    };
    machine.ChangeState(NpcSleep);
    EXPECT_FALSE(ran);
}

TEST_F(Fsm, ARequestFromEnteringWins) {
    State(NpcMove).onEnter = [&] { machine.ChangeState(NpcIdle); };
    machine.ChangeState(NpcMove);
    ExpectOnlyRunning(NpcIdle);
}

TEST_F(Fsm, TheEndOfACancelledRunDoesNotExitTheNext) {
    Scripted& move = State(NpcMove);
    machine.ChangeState(NpcMove);
    bool restarted = false;
    move.keepsGoing = [&] {
        // The flag is set before the restart, because the new run asks this same function and must
        // be told to go on. The old run then gets false and ends by itself, which must not add a
        // second exit.
        if (std::exchange(restarted, true)) return true;
        machine.ChangeState(NpcMove, true);
        return false;
    };
    app.Step();
    EXPECT_EQ(move.exits, 1);
    ExpectOnlyRunning(NpcMove);
}

TEST_F(Fsm, StatesThatHandOverForeverDoNotLockAFrame) {
    for (const auto& [from, to] : {std::pair{NpcIdle, NpcMove}, {NpcMove, NpcIdle}}) {
        // Each state ends at once and asks for the other, so the chain has no end of its own; the
        // test passes only if the calls below return. The target is copied because the list it
        // refers to is gone once the loop ends.
        State(from).keepsGoing = [this, to] {
            machine.ChangeState(to);
            return false;
        };
    }
    machine.ChangeState(NpcIdle);
    app.Step(2);
    machine.CancelTask(true);
    ExpectOnlyRunning(None);
}

TEST_F(Fsm, AMissingStateIsLoggedAndLeavingTheStageSkipsTheExit) {
    machine.ChangeState(NpcSleep);
    // The machine was given no FishDie state. The request must log an error and leave Sleep
    // running, without calling its exit.
    machine.ChangeState(FishDie);
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::StartsWith("Actor: FishDie")));
    ExpectOnlyRunning(NpcSleep);
    machine.CancelTask(true);
    ExpectOnlyRunning(None);
    EXPECT_EQ(State(NpcSleep).exits, 0);
}

TEST(FsmFactory, MakesOnlyTheStatesOfItsOwnKindOfCharacter) {
    TestApp app;
    EXPECT_EQ(FsmFactory::GetFsmState<NpcCat>(NpcIdle)->FsmType(), NpcIdle);
    EXPECT_EQ(FsmFactory::GetFsmState<EnemyController>(FishIdle)->FsmType(), FishIdle);
    // A state that belongs to another kind of character gives null without an error, while the
    // types in the loop below give null and log one each.
    EXPECT_EQ(FsmFactory::GetFsmState<NpcCat>(FishChase), nullptr);
    EXPECT_EQ(FsmFactory::GetFsmState<EnemyController>(CleanerCleaning), nullptr);
    EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());

    for (const FsmStateType type : {None, FishTakeHit, FishRangeAttack}) {
        EXPECT_EQ(FsmFactory::GetFsmState<EnemyController>(type), nullptr);
    }
    EXPECT_THAT(app.TakeErrors(),
                testing::ElementsAre("예외 처리 필요. type = None", "예외 처리 필요. type = FishTakeHit",
                                     "예외 처리 필요. type = FishRangeAttack"));
}

}  // namespace
}  // namespace saltpaw
