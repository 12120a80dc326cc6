#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/math/Math.h"

namespace saltpaw::detail {

/// What a tween changes.
class Motion {
public:
    virtual ~Motion() = default;

    /// Once, when the tween starts.
    virtual void Begin() = 0;
    /// `progress` is eased: 0 at the start, mostly 1 at the end, and anything between.
    virtual void Show(float progress) = 0;
};

/// Reads a start value, and then shows `show(start, progress)`.
template <class Read, class Write>
class MotionFrom final : public Motion {
public:
    MotionFrom(Read read, Write write) : _read(std::move(read)), _write(std::move(write)) {}

    void Begin() override { _start = _read(); }
    void Show(float progress) override { _write(_start, progress); }

private:
    Read _read;
    Write _write;
    std::decay_t<std::invoke_result_t<Read&>> _start{};
};

/// Exactly `to` at a progress of 1.
template <class T>
T Between(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        const auto start = static_cast<double>(from);
        return static_cast<T>(std::llround(start + (static_cast<double>(to) - start) * progress));
    } else {
        return Lerp(from, to, progress);
    }
}

}  // namespace saltpaw::detail
