#pragma once

#include <functional>

#include "backend/realtime/Contracts.h"
#include "backend/support/Multicast.h"

namespace saltpaw::Network::Logic {

template <Shared::IActiveState State>
class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void Update(const State& state) = 0;
};

/// Turns a state from the server into a call of ActivateAction or DeactivateAction, on the main thread.
template <Shared::IActiveState State>
class UpdaterBase : public IUpdater<State> {
public:
    void Update(const State& state) override {
        SetUpdaterData(state);
        _active = state.Active;
        (state.Active ? ActivateAction : DeactivateAction)(state);
    }

    virtual void SetUpdaterData(const State&) {}

    // Entry points for the game. Update goes straight to the two actions and calls neither.
    virtual void Activate(const State& state) = 0;
    virtual void Deactivate(const State& state) = 0;

    Multicast<const State&> ActivateAction;
    Multicast<const State&> DeactivateAction;

protected:
    bool _active = false;
};

/// An updater whose Activate and Deactivate do no more than run its two actions.
template <Shared::IActiveState State>
class ActionUpdater : public UpdaterBase<State> {
public:
    void Activate(const State& state) override { this->ActivateAction(state); }
    void Deactivate(const State& state) override { this->DeactivateAction(state); }
};

struct IEventBase {};

class EventUpdater : public UpdaterBase<Shared::EventState>, public IEventBase {
public:
    void SetUpdaterData(const Shared::EventState& state) override { SetUpdaterDataAction(state); }
    void Activate(const Shared::EventState& state) override { state.Active ? OnStart() : Deactivate(state); }
    void Deactivate(const Shared::EventState&) override { OnEnd(); }

    /// IsActiveAction must be set.
    bool IsActive() const { return IsActiveAction(_active); }

    DateTime dueDate = kZeroDate;
    DateTime startDate = kZeroDate;
    Multicast<> OnStart;
    Multicast<> OnEnd;
    Multicast<const Shared::EventState&> SetUpdaterDataAction;
    std::function<bool(bool)> IsActiveAction;
};

class EventBase : public EventUpdater {};

/// The kind of updater that EventHandler drives. Its dates are those of the latest state.
class NewEventUpdater : public ActionUpdater<Shared::EventState> {
public:
    void SetStartDate(DateTime date) { startDate = date; }
    void SetDueDate(DateTime date) { dueDate = date; }

    DateTime startDate = kZeroDate;
    DateTime dueDate = kZeroDate;
};

class NoticeLineUpdater : public ActionUpdater<Shared::Notice> {};
class NoticePopupUpdater : public ActionUpdater<Shared::Notice> {};

}  // namespace saltpaw::Network::Logic
