#include "engine/app/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/StackTrace.h"

namespace saltpaw {
namespace detail {

/// A listener as the log holds it. A delivery that is under way keeps it alive after its `LogListener` has gone.
struct LogHearer {
    LogListener::RecordCallback callback;
    LogListener::Delivery delivery;
    std::mutex mutex;  // Guards the two below.
    std::condition_variable idle;
    long calls = 0;
    bool isGone = false;
};

}  // namespace detail

namespace {

using detail::LogHearer;
using Hearers = std::vector<std::shared_ptr<LogHearer>>;

struct Audience {
    std::mutex mutex;  // Guards the list; nothing is called while it is held.
    // Held through each call of a listener that hears one message at a time. One for all such listeners: a thread
    // inside one of them may log to the others, and a turn of each would let two such threads wait for each other.
    std::recursive_mutex turn;
    std::shared_ptr<const Hearers> hearers = std::make_shared<const Hearers>();
    std::atomic<bool> echo = true;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

// The calls to listeners that this thread is making now, innermost first: a listener that goes while this thread is
// inside one of its calls must not wait for that call. A plain pointer, which outlives every destructor.
struct Calling {
    const LogHearer* hearer;
    const Calling* outer;
};
thread_local const Calling* tCalling = nullptr;

long CallsOnThisThread(const LogHearer* hearer) {
    long count = 0;
    for (const Calling* calling = tCalling; calling; calling = calling->outer) count += calling->hearer == hearer;
    return count;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

void Call(LogHearer& hearer, const LogRecord& record) {
    {
        const std::scoped_lock lock(hearer.mutex);
        if (hearer.isGone) return;
        ++hearer.calls;
    }
    const Calling calling{&hearer, tCalling};
    tCalling = &calling;
    struct End {
        ~End() {
            tCalling = calling.outer;
            const std::scoped_lock lock(hearer.mutex);
            if (--hearer.calls == 0) hearer.idle.notify_all();
        }
        LogHearer& hearer;
        const Calling& calling;
    } end{hearer, calling};
    hearer.callback(record);
}

void Hear(LogHearer& hearer, const LogRecord& record) {
    if (hearer.delivery == LogListener::Delivery::Overlapping) return Call(hearer, record);
    // The turn comes before the count, so that a listener that goes from inside its own call waits for no thread
    // that is queuing for the turn.
    const std::scoped_lock turn(TheAudience().turn);
    Call(hearer, record);
}

void Deliver(const LogRecord& record) {
    Audience& audience = TheAudience();
    if (audience.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(record.level), static_cast<int>(record.message.size()),
                     record.message.data());
    }
    std::shared_ptr<const Hearers> hearers;
    {
        const std::scoped_lock lock(audience.mutex);
        hearers = audience.hearers;
    }
    for (const std::shared_ptr<LogHearer>& hearer : *hearers) Hear(*hearer, record);
}

std::string Trace(const std::source_location& where, std::span<void* const> calls) {
    return fmt::format("{}:{} {}\n", where.file_name(), where.line(), where.function_name()) + DescribeCalls(calls);
}

void Report(const std::exception_ptr& error, std::string_view trace) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Deliver({LogLevel::Error, known.what(), trace});
    } catch (...) {
        Deliver({LogLevel::Error, "unknown exception", trace});
    }
}

void Change(const std::function<void(Hearers&)>& change) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    auto hearers = std::make_shared<Hearers>(*audience.hearers);
    change(*hearers);
    audience.hearers = std::move(hearers);
}

}  // namespace

// Not inlined, so that one frame, this one, is left out of the calls.
[[gnu::noinline]] void Log::Write(LogLevel level, std::string_view message, std::source_location where) {
    if (level != LogLevel::Error) return Deliver({level, message, {}});
    const std::string trace = Trace(where, CallStack(1));
    Deliver({level, message, trace});
}

[[gnu::noinline]] void Log::Exception(const std::exception_ptr& error, std::source_location where) {
    Report(error, Trace(where, CallStack(1)));
}

[[gnu::noinline]] void Log::Exception(const std::exception_ptr& error, std::string_view origin,
                                      std::source_location where) {
    Report(error, fmt::format("{}\n", origin) + Trace(where, CallStack(1)));
}

void Log::Exception(const std::exception_ptr& error, std::span<void* const> calls) {
    Report(error, DescribeCalls(calls));
}

void Log::SetEcho(bool echo) {
    TheAudience().echo = echo;
}

LogListener::LogListener(Callback callback)
    : LogListener(
          [callback = std::move(callback)](const LogRecord& record) { callback(record.level, record.message); }) {}

LogListener::LogListener(RecordCallback callback, Delivery delivery)
    : _hearer(std::make_shared<detail::LogHearer>(std::move(callback), delivery)) {
    Change([&](Hearers& hearers) { hearers.push_back(_hearer); });
}

LogListener::~LogListener() {
    Change([&](Hearers& hearers) { std::erase(hearers, _hearer); });
    const long own = CallsOnThisThread(_hearer.get());
    std::unique_lock lock(_hearer->mutex);
    _hearer->isGone = true;
    _hearer->idle.wait(lock, [&] { return _hearer->calls == own; });
}

}  // namespace saltpaw
