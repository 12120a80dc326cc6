#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace saltpaw {

/// Names one `Tracked` thing for as long as it lives. Generation zero is null, and no generation is given out twice.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static inline const std::uint32_t* generations = nullptr;
};

/// The base of whatever a `Ref` can point at: scene objects, transforms, components, and any plain class that wants
/// it. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return _handle; }

private:
    Handle _handle;
};

[[noreturn]] void ThrowNullReference();

/// A pointer that reads as null once its target is gone. Whatever keeps a scene thing beyond the current call holds
/// one. `T` may be incomplete where the `Ref` is declared, and may be an interface that a component implements.
/// Going through a null `Ref` throws, which the frame loop logs; it never touches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(HandleOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_handle.IsAlive()) ThrowNullReference();
        return *_target;
    }

private:
    static Handle HandleOf(const T* target) {
        const Tracked* tracked = nullptr;
        if constexpr (std::derived_from<T, Tracked>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        return tracked ? tracked->GetHandle() : Handle{};
    }

    T* _target = nullptr;
    Handle _handle;
};

}  // namespace saltpaw
