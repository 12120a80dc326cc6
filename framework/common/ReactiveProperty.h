#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace saltpaw::KestrovFramework::Common {

/// A value that tells its observers of every change, in the order in which they subscribed.
///
/// An observer may set the value, but subscribing or unsubscribing during a notification throws `std::logic_error`,
/// which ends the notification and reaches whoever set the value.
template <class T>
class ReactiveProperty {
    class Observers;

public:
    using Observer = Handler<const T&>;

    /// Ends one subscription when it is disposed, and not when it is dropped. It may outlive the property.
    class Unsubscriber {
    public:
        void Dispose() const {
            if (const auto observers = _observers.lock()) observers->Remove(_observer);
        }

    private:
        friend class ReactiveProperty;
        Unsubscriber(std::weak_ptr<Observers> observers, Observer observer)
            : _observers(std::move(observers)), _observer(std::move(observer)) {}

        std::weak_ptr<Observers> _observers;
        Observer _observer;
    };

    ReactiveProperty() = default;
    explicit ReactiveProperty(T initialValue) : _value(std::move(initialValue)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        if (value == _value) return;
        _value = value;
        std::shared_ptr(_observers)->Notify(value);  // An observer may destroy the property.
    }

    /// Calls the observer at once with the value. With an owner, the subscription ends when that is destroyed. An
    /// observer that is subscribed already gets no call and no handle.
    std::optional<Unsubscriber> Subscribe(Observer observer, const Component* owner = nullptr) {
        if (!_observers->Add(observer, owner)) return std::nullopt;
        Unsubscriber handle(_observers, observer);
        observer(_value);
        return handle;
    }

    void Unsubscribe(const Observer& observer) { _observers->Remove(observer); }

private:
    class Observers {
    public:
        bool Add(const Observer& observer, const Component* owner) {
            if (Has(observer)) return false;
            BeginChange();
            _entries.push_back({observer, owner ? std::optional(owner->GetHandle()) : std::nullopt});
            return true;
        }

        void Remove(const Observer& observer) {
            if (!Has(observer)) return;
            BeginChange();
            std::erase_if(_entries, [&](const Entry& entry) { return entry.observer == observer; });
        }

        void Notify(const T& value) {
            const bool wasNotifying = std::exchange(_isNotifying, true);
            try {
                for (const Entry& entry : _entries) {
                    if (!entry.HasEnded()) entry.observer(value);
                }
            } catch (...) {
                _isNotifying = wasNotifying;
                throw;
            }
            _isNotifying = wasNotifying;
        }

    private:
        struct Entry {
            bool HasEnded() const { return owner && !owner->IsAlive(); }

            Observer observer;
            std::optional<Handle> owner;
        };

        bool Has(const Observer& observer) const {
            return std::ranges::any_of(
                _entries, [&](const Entry& entry) { return entry.observer == observer && !entry.HasEnded(); });
        }

        void BeginChange() {
            if (_isNotifying) throw std::logic_error("the observers of a value cannot change during its notification");
            std::erase_if(_entries, [](const Entry& entry) { return entry.HasEnded(); });
        }

        std::vector<Entry> _entries;
        bool _isNotifying = false;
    };

    T _value{};
    std::shared_ptr<Observers> _observers = std::make_shared<Observers>();
};

}  // namespace saltpaw::KestrovFramework::Common
