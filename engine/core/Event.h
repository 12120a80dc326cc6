#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Ref.h"

namespace saltpaw {

/// A callback that can be recognised again. `{this, &Class::Method}` equals every handler made from the same receiver
/// and method; one made from a lambda equals only its own copies. A handler whose receiver is a destroyed component
/// does nothing.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    Handler(Receiver* receiver, Method method) : _receiver(receiver), _call(&CallMethod<Receiver, Method>) {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        if constexpr (std::derived_from<Receiver, Tracked>) _life = receiver->GetHandle();
    }

    template <class Function>
        requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
    Handler(Function function)
        : _function(BlockPool::MakeShared<Function>(std::move(function))),
          _receiver(_function.get()),
          _call([](const Handler& self, Args... args) { (*static_cast<Function*>(self._receiver))(args...); }) {}

    explicit operator bool() const { return _call && (_life == Handle{} || _life.IsAlive()); }

    void operator()(Args... args) const {
        if (*this) _call(*this, args...);
    }

    bool operator==(const Handler& other) const {
        return _receiver == other._receiver && _life == other._life && _method == other._method;
    }

private:
    template <class Receiver, class Method>
    static void CallMethod(const Handler& self, Args... args) {
        Method method;
        std::memcpy(&method, self._method.data(), sizeof(method));
        (static_cast<Receiver*>(self._receiver)->*method)(args...);
    }

    std::shared_ptr<void> _function;
    void* _receiver = nullptr;
    std::array<char, 2 * sizeof(void*)> _method{};
    Handle _life;
    void (*_call)(const Handler&, Args...) = nullptr;
};

/// An ordered list of handlers. Raising it calls those that were listed at that moment, whatever they add or remove,
/// and allocates nothing. A handler that throws ends the delivery.
template <class... Args>
class Event {
public:
    using HandlerType = Handler<Args...>;

    /// Appends the handler, also when it is listed already.
    void Add(HandlerType handler) { Edit().push_back(std::move(handler)); }

    /// Puts the handler in front, also when it is listed already.
    void AddFirst(HandlerType handler) {
        List& handlers = Edit();
        handlers.insert(handlers.begin(), std::move(handler));
    }

    /// Subscribes: a handler that is listed already moves to the end.
    Event& operator+=(HandlerType handler) {
        *this -= handler;
        Add(std::move(handler));
        return *this;
    }

    /// Removes the last equal handler, if there is one.
    Event& operator-=(const HandlerType& handler) {
        if (IsEmpty()) return *this;
        List& handlers = Edit();
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
        return *this;
    }

    void Clear() { _handlers.reset(); }
    bool IsEmpty() const { return !_handlers || _handlers->empty(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = _handlers) {
            for (const HandlerType& handler : *snapshot) handler(args...);
        }
    }

private:
    using List = std::vector<HandlerType>;

    List& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<List>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<List>(*_handlers);
        }
        std::erase_if(*_handlers, [](const HandlerType& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<List> _handlers;
};

}  // namespace saltpaw
