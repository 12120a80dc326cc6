#pragma once

#include <functional>
#include <string_view>

namespace saltpaw::KestrovFramework::Debug {

/// Passes each distinct error of the log to a callback, once. Errors are the same when text and stack trace are; the
/// stack trace is the error's own (`LogRecord::Trace`): where it was logged or caught, and the calls that led there.
struct KestrovLogMessageReceived {
    /// Runs on the thread that logged, while the log holds no lock, so it may log, send or wait for threads that log,
    /// except for an error logged from inside a one-at-a-time listener's call: that thread holds the listener's turn,
    /// for which a thread that logs from outside every call waits. Calls from several threads may overlap. Errors that
    /// it logs itself are not passed to it.
    using Callback = std::function<void(std::string_view text, std::string_view stackTrace)>;

    /// Replaces the callback, and listens to the log once more, until the app ends.
    static void Init(Callback callBack);
};

}  // namespace saltpaw::KestrovFramework::Debug
