#pragma once

#include "engine/core/Event.h"

namespace saltpaw::Observe {

/// The base of every record that travels on the event bus.
struct IObserveEventData {
    virtual ~IObserveEventData() = default;
};

struct EmptyData final : IObserveEventData {};

class IObserveEventContainer {
public:
    virtual ~IObserveEventContainer() = default;

    /// A record of another type than the container's reaches nobody.
    virtual void Invoke(const IObserveEventData& eventData) = 0;
    virtual void ClearAllEvent() = 0;
};

/// The subscribers of one event, each held once, in the order of their latest subscription.
///
///     EventSystem::OnLeavePhase() += {this, &Buoy::OnLeavePhase};
template <class T>
class EventContainer final : public IObserveEventContainer {
public:
    using HandlerType = Handler<const T&>;

    EventContainer& operator+=(HandlerType handler) {
        _onNoticeEvent += std::move(handler);
        return *this;
    }

    EventContainer& operator-=(const HandlerType& handler) {
        _onNoticeEvent -= handler;
        return *this;
    }

    /// Puts the handler in front, also when it is subscribed already.
    void AddFirstOrder(HandlerType handler) { _onNoticeEvent.AddFirst(std::move(handler)); }

    void Invoke(const IObserveEventData& eventData) override {
        if (const auto* record = dynamic_cast<const T*>(&eventData)) _onNoticeEvent(*record);
    }

    void ClearAllEvent() override { _onNoticeEvent.Clear(); }

private:
    Event<const T&> _onNoticeEvent;
};

template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Initialize() = 0;
    virtual void OnNoticed(const T& eventData) = 0;
};

}  // namespace saltpaw::Observe
