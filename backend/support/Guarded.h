#pragma once

#include <mutex>
#include <utility>

namespace saltpaw {

/// A value that one thread may change while another reads it. Readers get a copy.
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : _value(std::move(value)) {}

    Guarded& operator=(T value) {
        Edit([&](T& stored) { std::swap(stored, value); });
        return *this;
    }

    T Get() const {
        const std::lock_guard lock(_mutex);
        return _value;
    }

    /// Runs `edit` on the value under the lock.
    template <class Editor>
    auto Edit(Editor edit) {
        const std::lock_guard lock(_mutex);
        return edit(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};

}  // namespace saltpaw
