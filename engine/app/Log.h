#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace saltpaw {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Logs what a caught exception says, as an error.
void Exception(const std::exception_ptr& error);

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

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback of somebody else's. What it throws is logged, and play goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Log

/// Hears every message for as long as it lives, on the thread that wrote it, one message at a time.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _callback;
};

}  // namespace saltpaw
