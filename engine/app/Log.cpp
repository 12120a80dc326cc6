#include "engine/app/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/StackTrace.h"

namespace saltpaw {
namespace detail {

/// An error's trace as it is taken, cheaply, and its text once a listener has asked for it.
struct LogTrace {
    std::string place;
    std::vector<void*> calls;
    mutable std::once_flag isSpelled;
    mutable std::string text;
};

/// A listener as the log holds it. A delivery that is under way keeps it alive after its `LogListener` has gone.
struct LogHearer {
    /// A message that a thread inside another listener's call wrote while another thread had this one's turn.
    struct Pending {
        LogLevel level;
        std::string message;
        std::shared_ptr<const LogTrace> taken;
    };

    LogListener::RecordCallback callback;
    LogListener::Delivery delivery;
    std::mutex mutex;                 // Guards the rest.
    std::condition_variable changed;  // Told when a call ends, the turn is free, or the listener goes.
    long calls = 0;
    bool isGone = false;
    std::thread::id turn;  // The thread whose turn it is at this one-at-a-time listener; none while nobody hears it.
    std::deque<Pending> pending;  // Handed to the thread that has the turn, which hears them before it gives it up.
};

}  // namespace detail

namespace {

using detail::LogHearer;
using Hearers = std::vector<std::shared_ptr<LogHearer>>;

struct Audience {
    std::mutex mutex;  // Guards the list; nothing is called while it is held.
    std::shared_ptr<const Hearers> hearers = std::make_shared<const Hearers>();
    std::atomic<bool> echo = true;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

// The calls to listeners that this thread is making now, innermost first: a listener that goes while this thread is
// inside one of its calls must not wait for that call, and a thread inside any call waits for no turn. A plain
// pointer, which outlives every destructor.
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
            --hearer.calls;
            // Every end, not only the last: a destructor inside one of the calls waits for the count of its own.
            hearer.changed.notify_all();
        }
        LogHearer& hearer;
        const Calling& calling;
    } end{hearer, calling};
    hearer.callback(record);
}

// Hears a message with the turn of a one-at-a-time listener, then what was handed over meanwhile, and gives the turn
// up. A thread that has a turn waits for nothing but the calls that it makes.
void HearInTurn(LogHearer& hearer, const LogRecord& record) {
    const auto giveUp = [&] {
        hearer.turn = {};
        if (hearer.isGone) hearer.pending.clear();
        hearer.changed.notify_all();
    };
    try {
        Call(hearer, record);
        std::unique_lock lock(hearer.mutex);
        while (!hearer.pending.empty() && !hearer.isGone) {
            const LogHearer::Pending pending = std::move(hearer.pending.front());
            hearer.pending.pop_front();
            lock.unlock();
            Call(hearer, {pending.level, pending.message, pending.taken});
            lock.lock();
        }
        giveUp();  // Under the same lock as the last look at the queue, so that nothing handed over is left in it.
    } catch (...) {
        const std::scoped_lock lock(hearer.mutex);
        giveUp();
        throw;
    }
}

void Hear(LogHearer& hearer, const LogRecord& record) {
    if (hearer.delivery == LogListener::Delivery::Overlapping) return Call(hearer, record);
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock lock(hearer.mutex);
    if (hearer.isGone) return;
    if (hearer.turn == self) {
        lock.unlock();
        return Call(hearer, record);
    }
    if (hearer.turn != std::thread::id()) {
        // A thread inside a call may be waited for, by a destructor or by the thread that has this turn, so it hands
        // the message over instead of waiting. A thread in no call is waited for by nobody, so its wait ends.
        if (tCalling) {
            hearer.pending.push_back({record.level, std::string(record.message), record.taken});
            return;
        }
        hearer.changed.wait(lock, [&] { return hearer.turn == std::thread::id() || hearer.isGone; });
        if (hearer.isGone) return;
    }
    hearer.turn = self;
    lock.unlock();
    HearInTurn(hearer, record);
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

std::string Place(const std::source_location& where) {
    return fmt::format("{}:{} {}\n", where.file_name(), where.line(), where.function_name());
}

std::shared_ptr<const detail::LogTrace> Taken(std::string place, std::vector<void*> calls) {
    auto taken = std::make_shared<detail::LogTrace>();
    taken->place = std::move(place);
    taken->calls = std::move(calls);
    return taken;
}

void Report(const std::exception_ptr& error, std::shared_ptr<const detail::LogTrace> taken) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Deliver({LogLevel::Error, known.what(), std::move(taken)});
    } catch (...) {
        Deliver({LogLevel::Error, "unknown exception", std::move(taken)});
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

std::string_view LogRecord::Trace() const {
    if (!taken) return {};
    std::call_once(taken->isSpelled, [&] { taken->text = taken->place + DescribeCalls(taken->calls); });
    return taken->text;
}

std::string_view LogRecord::Place() const {
    return taken ? std::string_view(taken->place) : std::string_view();
}

std::span<void* const> LogRecord::Calls() const {
    return taken ? std::span<void* const>(taken->calls) : std::span<void* const>();
}

// Not inlined, so that one frame, this one, is left out of the calls.
[[gnu::noinline]] void Log::Write(LogLevel level, std::string_view message, std::source_location where) {
    if (level != LogLevel::Error) return Deliver({level, message});
    Deliver({level, message, Taken(Place(where), CallStack(1))});
}

[[gnu::noinline]] void Log::Exception(const std::exception_ptr& error, std::source_location where) {
    Report(error, Taken(Place(where), CallStack(1)));
}

[[gnu::noinline]] void Log::Exception(const std::exception_ptr& error, std::string_view origin,
                                      std::source_location where) {
    Report(error, Taken(fmt::format("{}\n", origin) + Place(where), CallStack(1)));
}

void Log::Exception(const std::exception_ptr& error, std::span<void* const> calls) {
    Report(error, Taken({}, {calls.begin(), calls.end()}));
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
    _hearer->changed.notify_all();  // Threads that wait for its turn give up.
    _hearer->changed.wait(lock, [&] { return _hearer->calls == own; });
}

}  // namespace saltpaw
