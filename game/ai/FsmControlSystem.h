#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "engine/core/OrderedMap.h"
#include "game/ai/BaseFsm.h"

namespace saltpaw {

/// Runs one state of one character at a time.
///
/// A request that arrives during a change waits for it, and requests are made in the order they were asked, with one
/// exception: what a state asks for as it starts or ends (cut short, or by itself before it ever waits) goes before
/// every request that waits, so a request has the last word over the exit of the state that it cuts short. An action
/// queued with `QueueAction` takes its turn in the same line; what it asks for is asked after all that waits. States
/// that keep handing over to each other without ever waiting are spread over frames, and cannot lock one up.
template <class TOwner>
class FsmControlSystem {
public:
    using State = IFsmState<TOwner>;
    using OnComplete = typename State::OnComplete;

    virtual ~FsmControlSystem() = default;

    /// A state replaces an earlier one of its type; null ones are skipped.
    void Initialize(TOwner& character, std::vector<std::unique_ptr<State>> fsmes) {
        CancelTask(false);
        CancelTask(true);  // Whatever that exit asked for must not outlive its state object.
        for (std::unique_ptr<State>& state : fsmes) {
            if (!state) continue;
            std::unique_ptr<State>& slot = cachedFsmes[state->FsmType()];
            slot = std::move(state);
        }
        owner = &character;
        OnInitialize();
    }

    /// The type of the state started last, running or finished; `None` after a cancel.
    FsmStateType CurrentFsmStateType() const { return _currentType; }

    State* GetFsmState(FsmStateType type) const {
        const auto* state = cachedFsmes.Find(type);
        return state ? state->get() : nullptr;
    }

    /// Restarts a state that is current, unless the request queues behind one for the same state and is not forced.
    /// `prepare` runs just before the state is entered, and only if it is, so that what it sets up for the state is
    /// not overwritten by a request that is made later but asked for earlier.
    void ChangeState(FsmStateType fsmState, bool isForce = false, OnComplete onComplete = {},
                     std::function<void()> prepare = {}) {
        if (!GetFsmState(fsmState)) {
            return Log::Error("{}: {}이 할당되지 않았지만 전환을 시도했습니다", owner ? owner->Name() : "",
                              EnumName(fsmState));
        }
        const bool wasChanging = std::exchange(_isChangingState, true);
        Log::Guarded([this] { CancelTask(false); });
        _changeStateActions.push_back({fsmState, isForce, std::move(onComplete), std::move(prepare)});
        if (!wasChanging) RunQueuedChanges();
    }

    /// Runs `action` in its turn: at once when no change is being made or waits, else after the requests asked for
    /// before it. Leaving the stage drops it with the changes that wait.
    void QueueAction(std::function<void()> action) {
        const bool wasChanging = std::exchange(_isChangingState, true);
        _changeStateActions.push_back({.type = FsmStateType::None, .action = std::move(action)});
        if (!wasChanging) RunQueuedChanges();
    }

    /// Ends the running state. When the character leaves the stage, it is not exited, and no queued change follows.
    void CancelTask(bool isExitStage) {
        _tokenSource.Cancel();
        _currentType = FsmStateType::None;
        State* state = std::exchange(_currentFsm, nullptr);
        if (isExitStage) {
            _changeStateActions.clear();
        } else if (state && state->IsExecuting()) {
            state->Exit();
        }
    }

protected:
    virtual void OnInitialize() {}
    virtual void OnChangeState() {}

    TOwner* owner = nullptr;

private:
    static constexpr int kMostChangesAtOnce = 32;

    struct Change {
        FsmStateType type;  ///< `None` for an action alone.
        bool isForce = false;
        OnComplete onComplete;
        std::function<void()> action;  ///< Runs alone, or just before the state is entered.
    };

    void RunQueuedChanges() {
        _isChangingState = true;
        for (int step = 0; step < kMostChangesAtOnce && !_changeStateActions.empty(); ++step) {
            if (_changeStateActions.front().type == FsmStateType::None) {
                const std::function<void()> action = std::move(_changeStateActions.front().action);
                _changeStateActions.erase(_changeStateActions.begin());
                Log::Guarded(action);
                continue;
            }
            const bool isRedundant =
                !_changeStateActions.front().isForce && _changeStateActions.front().type == _currentType;
            if (_currentFsm && !isRedundant) {
                MakeWay();
                continue;
            }
            Change change = std::move(_changeStateActions.front());
            _changeStateActions.erase(_changeStateActions.begin());
            if (!isRedundant) _ChangeState(std::move(change));
        }
        _isChangingState = false;
        if (!_changeStateActions.empty()) GoOnNextFrame(_overflow.Restart()).Forget();
    }

    void MakeWay() {
        const auto waiting = std::ssize(_changeStateActions);
        Log::Guarded([this] { CancelTask(false); });
        PutFirst(waiting);
    }

    /// Moves what was asked for after the first `waiting` requests ahead of them.
    void PutFirst(std::ptrdiff_t waiting) {
        if (std::ssize(_changeStateActions) <= waiting) return;
        std::ranges::rotate(_changeStateActions, _changeStateActions.begin() + waiting);
    }

    void _ChangeState(Change change) {
        const auto waiting = std::ssize(_changeStateActions);
        try {
            if (change.action) change.action();
            _currentType = change.type;
            OnChangeState();
            State* state = _currentFsm = GetFsmState(change.type);
            state->Enter(*owner, std::move(change.onComplete));
            if (_currentFsm == state) {  // Else entering asked for another.
                Task<> run = state->Execute(_tokenSource.Restart());
                if (run.Status() == TaskStatus::Failed) run.Result();
            }
        } catch (const std::exception& error) {
            Log::Error("type = {}\n{}", EnumName(change.type), error.what());
        }
        PutFirst(waiting);
    }

    Task<> GoOnNextFrame(CancellationToken token) {
        co_await NextFrame(token);
        RunQueuedChanges();
    }

    FsmStateType _currentType = FsmStateType::None;
    State* _currentFsm = nullptr;
    OrderedMap<FsmStateType, std::unique_ptr<State>> cachedFsmes;
    std::vector<Change> _changeStateActions;
    bool _isChangingState = false;
    CancellationSource _tokenSource;
    CancellationSource _overflow;
};

}  // namespace saltpaw
