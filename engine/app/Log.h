#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>
#include <type_traits>

namespace saltpaw {

enum class LogLevel { Info, Warning, Error };

namespace detail {
struct LogTrace;
struct LogHearer;
}  // namespace detail

/// One message, as listeners hear it. What it holds lives as long as the call that it is passed to.
struct LogRecord {
    /// For an error, where it came from: the place in the code that logged or caught it, then the calls that led
    /// there, one a line and the innermost first, without the log's own. Empty at the other levels. The calls are taken
    /// when the error is logged and spelled out when a listener first asks, once for all the listeners of the message.
    std::string_view Trace() const;
    /// For an error, the lines of its trace above the calls: the place that logged or caught it.
    std::string_view Place() const;
    /// For an error, the return addresses of the calls that its trace spells out below its place, innermost first.
    /// Errors with the same place and the same calls have the same trace.
    std::span<void* const> Calls() const;

    LogLevel level;
    std::string_view message;
    std::shared_ptr<const detail::LogTrace> taken;  ///< An error's trace as the log keeps it; null at the other levels.
};

/// The engine's log. Any thread may write to it.
namespace Log {

/// A format string, with the place in the code that spells it out.
template <class... Args>
struct FormatHere {
    template <class Text>
    consteval FormatHere(const Text& text, std::source_location where = std::source_location::current())
        : format(text), where(where) {}

    fmt::format_string<Args...> format;
    std::source_location where;
};

void Write(LogLevel level, std::string_view message, std::source_location where = std::source_location::current());

/// Logs what a caught exception says, as an error that came from `where`, the place that caught it.
void Exception(const std::exception_ptr& error, std::source_location where = std::source_location::current());

/// Logs what a caught exception says, as an error that came from `origin`, such as the class and callback of the
/// component that threw it, and was caught at `where`.
void Exception(const std::exception_ptr& error, std::string_view origin,
               std::source_location where = std::source_location::current());

/// Logs what an exception says, as an error that came from where `calls` were taken (see `CallStack`).
void Exception(const std::exception_ptr& error, std::span<void* const> calls);

/// Whether messages are printed to the standard error stream, as they are at first. Listeners hear them either way.
void SetEcho(bool echo);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// Always inlined, like `Guarded`, so that the calls of an error's trace start in the caller's code.
template <class... Args>
[[gnu::always_inline]] inline void Error(FormatHere<std::type_identity_t<Args>...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format.format, std::forward<Args>(args)...), format.where);
}

/// Runs a callback of somebody else's. What it throws is logged as caught at `where`, and play goes on.
template <class Callback>
[[gnu::always_inline]] inline void Guarded(Callback&& callback,
                                           std::source_location where = std::source_location::current()) {
    try {
        callback();
    } catch (...) {
        Exception(std::current_exception(), where);
    }
}

}  // namespace Log

/// Hears every message for as long as it lives, on the thread that wrote it but for one case (see `OneAtATime`). The
/// log holds none of its locks while it calls a listener, and it never calls one whose destructor has returned. A call
/// may log, and add or remove listeners, itself included: whatever two listeners do in their calls on two threads, the
/// log does not lock up. Only two threads that each remove the listener that the other is inside wait for each other
/// for good, as two threads that join each other do.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;
    using RecordCallback = std::function<void(const LogRecord&)>;

    enum class Delivery {
        /// Heard by one thread at a time. What its callback logs, it hears at once, in a call inside that call. A
        /// thread that is in no listener's call waits for its turn, so the callback must not wait for a thread that
        /// logs from outside every call. A thread that is inside a call waits for no turn: its message is handed over
        /// to the thread whose turn it is, which hears it before its own log returns.
        OneAtATime,
        Overlapping  ///< Messages of several threads may arrive at once; the callback keeps its own state safe.
    };

    explicit LogListener(Callback callback);
    explicit LogListener(RecordCallback callback, Delivery delivery = Delivery::OneAtATime);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    /// Waits for the calls that other threads are making to this listener, but not for those of this thread, inside
    /// which it may run.
    ~LogListener();

private:
    std::shared_ptr<detail::LogHearer> _hearer;
};

}  // namespace saltpaw
