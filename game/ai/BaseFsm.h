#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "game/ai/FsmStateType.h"

namespace saltpaw {

/// What the states of all kinds of character have in common.
class AnyFsmState {
public:
    virtual ~AnyFsmState() = default;

    virtual bool IsExecuting() const = 0;
    virtual FsmStateType FsmType() const = 0;
    virtual Task<> Execute(CancellationToken token) = 0;
    virtual void Exit() = 0;
};

template <class TOwner>
class IFsmState : public AnyFsmState {
public:
    using OnComplete = std::function<void(TOwner&)>;

    virtual void Enter(TOwner& owner, OnComplete onComplete) = 0;
};

/// A state: it is entered, executes until it is done or cancelled, and is exited once for each run.
template <class TOwner>
class BaseFsm : public IFsmState<TOwner> {
public:
    using OnComplete = typename IFsmState<TOwner>::OnComplete;

    bool IsExecuting() const override { return _isExecuting; }

    void Enter(TOwner& entering, OnComplete onComplete) override {
        owner = &entering;
        _isExecuting = false;  // A run that ended in the pool was never exited.
        OnEnter(std::move(onComplete));
    }

    Task<> Execute(CancellationToken token) override {
        _isExecuting = true;
        co_await OnExecute(token);
        // The machine has dealt with a run that it cancelled, and this object may be in its next by now.
        if (!token.IsCancelled()) Exit();
    }

    void Exit() override {
        _isExecuting = false;
        OnExit();
    }

protected:
    virtual void OnEnter(OnComplete /*onComplete*/) {}
    virtual Task<> OnExecute(CancellationToken /*token*/) { co_return; }
    virtual void OnExit() {}

    TOwner* owner = nullptr;  ///< The character, which owns this state.

private:
    bool _isExecuting = false;
};

}  // namespace saltpaw
