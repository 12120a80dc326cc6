/*
 * Checks what an error's trace contains and how listeners behave when threads log, add and remove
 * them at the same time. The trace tests compare a record with a call stack taken right beside the
 * logging call. The listener tests hold threads inside callbacks with promises and futures, let
 * them act there, and wait with time limits. A log that locks up cannot be recovered within the
 * process, so such a failure ends the whole run instead of a single test.
 */
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <source_location>
#include <thread>

#include "engine/app/Log.h"
#include "engine/device/StackTrace.h"

namespace saltpaw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using testing::StartsWith;

// Splits at line breaks and keeps what ends in one: "a\nb\n" gives "a" and "b", while a last piece
// without a break is dropped.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        lines.emplace_back(text.substr(start, end - start));
    }
    return lines;
}

/// An error, the line that logged or caught it, and the calls that led to that line, taken beside it.
struct Logged {
    std::string trace;
    std::string place;
    // These are the addresses that the record carried; `calls` holds the ones that the test took
    // itself, to compare them with.
    std::vector<void*> tracedCalls;
    std::uint_least32_t line = 0;
    std::vector<void*> calls;
};

using Logger = Logged (*)();

// Runs `log` with a listener in place that copies the parts of an error record, then adds the line
// and calls that `log` returns. The listener goes when this function returns, so it hears nothing
// of later tests.
template <class Log>
Logged Take(Log log) {
    Logged logged;
    const LogListener listener([&](const LogRecord& record) {
        if (record.level != LogLevel::Error) return;
        logged.trace = record.Trace();
        logged.place = record.Place();
        logged.tracedCalls.assign(record.Calls().begin(), record.Calls().end());
    });
    std::tie(logged.line, logged.calls) = log();
    return logged;
}

// Kept out of line, so that the function has a frame of its own in the call stack.
[[gnu::noinline]] Logged LogAnError() {
    return Take([] {
        // The logging call must stay on the very next line, or the expected line number is off.
        const auto line = std::source_location::current().line() + 1;
        Log::Error("plain");
        // Taken in the same function as the logging call, so that the two stacks differ in their
        // first entry and share the callers.
        return std::pair{line, CallStack()};
    });
}

// Like LogAnError, but the error is an exception, and the expected line is that of the call to
// Guarded that catches it, not one inside it.
[[gnu::noinline]] Logged CatchAnError() {
    return Take([] {
        const auto line = std::source_location::current().line() + 1;
        Log::Guarded([] { throw std::runtime_error("caught"); });
        return std::pair{line, CallStack()};
    });
}

TEST(Log, AnErrorsTraceStartsAtTheLineThatLoggedOrCaughtIt) {
    for (const Logger logger : {&LogAnError, &CatchAnError}) {
        const Logged logged = logger();
        const std::vector<std::string> trace = Lines(logged.trace);
        const std::vector<std::string> callers = Lines(DescribeCalls(logged.calls));
        // The trace has one line more than the calls, because its first line is the place.
        // Stopping here on a mismatch also keeps the spans below within bounds.
        ASSERT_EQ(trace.size(), callers.size() + 1) << logged.trace;
        EXPECT_THAT(trace[0], StartsWith(fmt::format("{}:{} ", __FILE__, logged.line)));
        // The first call is the logging line's own; below it, both were taken from the same callers.
        EXPECT_THAT(std::span(trace).subspan(2), ElementsAreArray(std::span(callers).subspan(1))) << logged.trace;
        // The trace is its place and the calls spelled out; the calls are the addresses as they were taken.
        EXPECT_EQ(logged.place, trace[0] + "\n");
        EXPECT_EQ(logged.trace, logged.place + DescribeCalls(logged.tracedCalls));
        // The addresses are compared from the second on: the first ones lie at two different spots
        // of the same function.
        ASSERT_EQ(logged.tracedCalls.size(), logged.calls.size());
        EXPECT_THAT(std::span(logged.tracedCalls).subspan(1), ElementsAreArray(std::span(logged.calls).subspan(1)));
    }
}

// Compares the addresses of the text, not just its content: equal data pointers mean that
// listeners share one string. The listener `unread` asks for the calls alone and so adds nothing
// to `traces`.
TEST(Log, AnErrorsTraceIsSpelledOutOnceForAllItsListeners) {
    std::vector<std::string_view> traces;
    const auto read = [&](const LogRecord& record) {
        if (record.level == LogLevel::Error) traces.push_back(record.Trace());
    };
    const LogListener first(read);
    const LogListener unread([](const LogRecord& record) { EXPECT_FALSE(record.Calls().empty()); },
                             LogListener::Delivery::Overlapping);
    const LogListener second(read, LogListener::Delivery::Overlapping);
    // Must be registered last. It expects the traces of `first` and `second` to be there already,
    // and its own makes three. Checking inside the call keeps the views in use only while the
    // record exists.
    const LogListener last([&](const LogRecord& record) {
        read(record);
        ASSERT_EQ(traces.size(), 3u);
        EXPECT_EQ(traces[0].data(), traces[1].data());
        EXPECT_EQ(traces[1], traces[2]);
        EXPECT_EQ(traces[1].data(), traces[2].data());
    });
    Log::Write(LogLevel::Error, "once");
}

TEST(Log, OnlyErrorsCarryATrace) {
    std::vector<std::string> traces;
    const LogListener listener([&](const LogRecord& record) { traces.emplace_back(record.Trace()); });
    Log::Info("info");
    Log::Warning("warning");
    Log::Write(LogLevel::Error, "error");
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0], "");
    EXPECT_EQ(traces[1], "");
    // An error written directly through Write also gets a trace that starts in this file.
    EXPECT_THAT(traces[2], StartsWith(__FILE__));
}

// A writer thread is held inside the callback while another thread destroys the listener. The
// destructor may return only after the callback is over, and a message logged afterwards must not
// arrive. Both kinds of delivery have to keep this.
TEST(LogListener, ItsDestructorWaitsForACallOnAnotherThreadAndNoCallComesAfter) {
    for (const LogListener::Delivery delivery :
         {LogListener::Delivery::OneAtATime, LogListener::Delivery::Overlapping}) {
        std::promise<void> entered;
        std::promise<void> release;
        std::atomic<int> calls = 0;
        std::atomic<bool> isCallOver = false;
        auto listener = std::make_unique<LogListener>(
            [&, released = release.get_future().share()](const LogRecord& record) {
                if (record.message != "slow") return;
                // A second call would be a failure, which the count below reports. Returning here
                // keeps it from setting the promise twice, which would throw.
                if (++calls > 1) return;
                entered.set_value();
                released.wait();
                isCallOver = true;
            },
            delivery);
        std::jthread writer([] { Log::Info("slow"); });
        // From here on the writer is known to be inside the callback, so the reset has a running
        // call to wait for.
        ASSERT_EQ(entered.get_future().wait_for(30s), std::future_status::ready);

        bool wasCallOver = false;
        std::jthread destroyer([&] {
            listener.reset();
            // Records whether the callback had finished at the moment when the destructor
            // returned.
            wasCallOver = isCallOver;
        });
        std::this_thread::sleep_for(20ms);  // Time for the destroyer to get in; no outcome hangs on it.
        release.set_value();
        destroyer.join();
        writer.join();
        // Logged when the listener is gone: were it still called, the count would be 2.
        Log::Info("slow");

        EXPECT_TRUE(wasCallOver) << static_cast<int>(delivery);
        EXPECT_EQ(calls, 1) << static_cast<int>(delivery);
    }
}

TEST(LogListener, TwoThatLogFromInsideTheirCallsDoNotLockEachOtherOut) {
    // One thread is inside the second listener's call and the other inside the first's, and then each logs: each
    // message must reach the listener that the other thread is in.
    std::promise<void> secondEntered;
    std::promise<void> firstEntered;
    const std::shared_future<void> isFirstEntered = firstEntered.get_future().share();
    // Entered by the second thread while the first thread is still inside the other listener. The
    // message logged here has to reach that listener, and the one logged there has to reach this
    // one.
    auto first = std::make_unique<LogListener>([&](const LogRecord& record) {
        if (record.message != "to the first") return;
        firstEntered.set_value();
        Log::Info("from the first");
    });
    auto second = std::make_unique<LogListener>([&](const LogRecord& record) {
        if (record.message != "to the second") return;
        secondEntered.set_value();
        isFirstEntered.wait_for(200ms);  // Only widens the window; either way nothing may hang.
        Log::Info("from the second");
    });
    std::promise<void> secondDone;
    std::promise<void> firstDone;
    std::thread toTheSecond([&] {
        Log::Info("to the second");
        secondDone.set_value();
    });
    // The second thread starts only when the first is inside its callback; otherwise the two might
    // simply run one after the other.
    ASSERT_EQ(secondEntered.get_future().wait_for(30s), std::future_status::ready);
    std::thread toTheFirst([&] {
        Log::Info("to the first");
        firstDone.set_value();
    });

    // Each thread reports after its own Log::Info has returned, so being done means that its
    // message and the nested one were delivered.
    const bool isDone = secondDone.get_future().wait_for(30s) == std::future_status::ready &&
                        firstDone.get_future().wait_for(30s) == std::future_status::ready;
    if (!isDone) {
        // Every later message would wait for the two stuck threads, so no other test could run.
        ADD_FAILURE() << "the two threads lock each other out";
        std::fflush(nullptr);
        // Ends the process without running destructors: joining the threads or destroying the
        // listeners would wait for the stuck calls. Since _Exit need not flush the standard
        // streams, that is done just before.
        std::_Exit(EXIT_FAILURE);
    }
    toTheSecond.join();
    toTheFirst.join();
}

/// Ends the run when threads are stuck in the log: every later message would wait for them, so no other test could
/// run.
void FailIfStuck(bool isDone, std::string_view what) {
    // Returns at once if all went well, so callers can wrap a wait in this call. Otherwise it does
    // not return.
    if (isDone) return;
    ADD_FAILURE() << what << " is stuck";
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

// Waiting does not use up the future, so the same one can be waited on again, as `_isEntered` is
// in Run and in Hear.
bool IsReadyIn(std::future<void>& future, std::chrono::milliseconds time) {
    return future.wait_for(time) == std::future_status::ready;
}

/// What a thread does inside a listener's call while another thread is inside a call too.
enum class Act { Nothing, Log, Add, LeaveItself, LeaveFromANestedCall, RemoveTheOther };

constexpr std::array kActs{Act::Nothing,       Act::Log, Act::Add, Act::LeaveItself, Act::LeaveFromANestedCall,
                           Act::RemoveTheOther};

// Tells whether the act ends with a listener gone. A nested leave counts, because the message that
// it logs makes the thread's own listener remove itself.
bool Removes(Act act) {
    return act == Act::LeaveItself || act == Act::LeaveFromANestedCall || act == Act::RemoveTheOther;
}

/// Two threads, each inside the call of a listener: its own, or both in the same one. Thread 1 gets in first, then
/// thread 0, and then each does what its case says, and stays a little longer.
struct PairCase {
    // Indexed by listener, while `acts` is indexed by thread. With one listener, the first
    // delivery is the one used.
    std::array<LogListener::Delivery, 2> deliveries;
    std::array<Act, 2> acts;
    bool isOneListener = false;

    std::string Name() const {
        return fmt::format("deliveries {} {}, acts {} {}{}", static_cast<int>(deliveries[0]),
                           static_cast<int>(deliveries[1]), static_cast<int>(acts[0]), static_cast<int>(acts[1]),
                           isOneListener ? ", one listener" : "");
    }
};

// Plays one case. Run starts two threads that log "to 1" and "to 0"; Hear takes each message in
// the listener that belongs to that thread, waits briefly for the other thread, and calls Do. What
// Do logs comes back through Hear, nested in the first call. The outcome is kept under `_mutex`
// and judged by ExpectAllWell after both threads are joined.
class Pair {
public:
    explicit Pair(const PairCase& pairCase) : _case(pairCase) {
        for (int listener = 0; listener < ListenerCount(); ++listener) {
            _listeners[listener] = std::make_unique<LogListener>(
                [this, listener](const LogRecord& record) { Hear(listener, record.message); },
                _case.deliveries[listener]);
        }
    }

    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;

    ~Pair() {
        // The listeners go first, and without the lock: their destructors may wait for a running
        // call, and Hear needs `_mutex` to finish one.
        for (auto& listener : _listeners) listener.reset();
        const std::scoped_lock lock(_mutex);
        _added.clear();
    }

    void Run() {
        std::array<std::promise<void>, 2> done;
        std::array<std::future<void>, 2> isDone{done[0].get_future(), done[1].get_future()};
        std::array<std::thread, 2> threads;
        // Side 1 starts first, and side 0 only when side 1 is inside its callback.
        for (const int side : {1, 0}) {
            threads[side] = std::thread([side, &done] {
                Log::Info("to {}", side);
                // Set after the log call has returned, so it stands for the callbacks as well.
                done[side].set_value();
            });
            // Side 0 gets no such wait: with a shared listener it may get in late, or not at all
            // if side 1 has removed the listener.
            if (side == 1) FailIfStuck(IsReadyIn(_isEntered[1], 5s), _case.Name() + ", getting in");
        }
        FailIfStuck(IsReadyIn(isDone[0], 5s) && IsReadyIn(isDone[1], 5s), _case.Name());
        for (std::thread& thread : threads) thread.join();
    }

    void ExpectAllWell() {
        const std::scoped_lock lock(_mutex);
        EXPECT_FALSE(_isCalledWhenGone) << _case.Name();
        // What either thread logged reaches every listener that stayed, even one that the other thread was in.
        for (const int side : {0, 1}) {
            // A thread whose listener was removed before its message arrived never acted, so there
            // is no message of its own to look for.
            if (_case.acts[side] != Act::Log || !_didAct[side]) continue;
            for (int listener = 0; listener < ListenerCount(); ++listener) {
                if (_isGone[listener]) continue;
                EXPECT_THAT(_heard[listener], testing::Contains(fmt::format("from {}", side)))
                    << _case.Name() << ", listener " << listener;
            }
        }
    }

private:
    int ListenerCount() const { return _case.isOneListener ? 1 : 2; }
    // Maps a thread to the listener in which it acts: its own, or number 0 for both threads if
    // there is just one.
    int ListenerOf(int side) const { return _case.isOneListener ? 0 : side; }

    void Hear(int listener, std::string_view message) {
        {
            // The lock covers only the bookkeeping. Do may log and so enter Hear again on the same
            // thread, which would deadlock on a mutex that is not recursive.
            const std::scoped_lock lock(_mutex);
            // The flag is set once the destructor has returned, so a call that finds it set came
            // too late.
            if (_isGone[listener]) _isCalledWhenGone = true;
            _heard[listener].emplace_back(message);
        }
        for (const int side : {0, 1}) {
            if (ListenerOf(side) != listener) continue;
            // Reached inside the call for "to N" on the same thread, so the listener is removed
            // while two of its calls are on the stack.
            if (message == fmt::format("leave {}", side)) return Remove(listener);
            if (message != fmt::format("to {}", side)) continue;
            // Each "to N" is logged once and handled by one listener, so the promise is set only
            // once.
            _entered[side].set_value();
            IsReadyIn(_isEntered[1 - side], 100ms);  // Only widens the window; either way nothing may hang.
            Do(side);
            {
                const std::scoped_lock lock(_mutex);
                // Marks that the act is over, for ExpectAllWell to know which messages to demand.
                _didAct[side] = true;
            }
            std::this_thread::sleep_for(20ms);  // Stays inside while the other thread acts.
            return;
        }
    }

    // Runs inside a listener's call and must be entered without `_mutex`, because logging and
    // removing can lead back to Hear or wait for it.
    void Do(int side) {
        const int own = ListenerOf(side);
        switch (_case.acts[side]) {
            case Act::Nothing: return;
            case Act::Log: return Log::Info("from {}", side);
            case Act::Add: {
                // Made before the lock is taken, so that `_mutex` is not held while the log
                // registers the listener. It is kept until the end of the case.
                auto added = std::make_unique<LogListener>([](LogLevel, std::string_view) {});
                const std::scoped_lock lock(_mutex);
                _added.push_back(std::move(added));
                return;
            }
            case Act::LeaveItself: return Remove(own);
            // The listener sees this message in a nested call and removes itself there.
            case Act::LeaveFromANestedCall: return Log::Info("leave {}", side);
            case Act::RemoveTheOther: return Remove(1 - own);
        }
    }

    void Remove(int listener) {
        // Done without the lock, since the destructor may wait for the other thread's call, and
        // that call takes `_mutex`. The flag follows afterwards, because calls are allowed until
        // the destructor has returned.
        _listeners[listener].reset();
        const std::scoped_lock lock(_mutex);
        _isGone[listener] = true;
    }

    PairCase _case;
    std::array<std::promise<void>, 2> _entered;
    // Must come after `_entered`, from which it takes the futures.
    std::array<std::future<void>, 2> _isEntered{_entered[0].get_future(), _entered[1].get_future()};
    std::mutex _mutex;  // Guards the five below.
    std::array<bool, 2> _didAct{};
    std::array<std::vector<std::string>, 2> _heard;
    std::array<bool, 2> _isGone{};
    bool _isCalledWhenGone = false;
    std::vector<std::unique_ptr<LogListener>> _added;
    // Declared last and so destroyed first, because the callbacks use the members above.
    std::array<std::unique_ptr<LogListener>, 2> _listeners;
};

// Lists the allowed combinations. Of the 36 pairs of acts, two listeners permit 31, which makes
// 124 for four pairs of deliveries; one shared listener permits 21, which makes 42 for two
// deliveries. That is 166 cases in all.
std::vector<PairCase> PairCases() {
    using enum LogListener::Delivery;
    std::vector<PairCase> cases;
    for (const auto first : {OneAtATime, Overlapping}) {
        for (const auto second : {OneAtATime, Overlapping}) {
            for (const Act act0 : kActs) {
                for (const Act act1 : kActs) {
                    // Two threads that each remove the listener that the other is in wait for each other, as two
                    // threads that join each other do; and a listener goes only once.
                    const bool isEachLeaving = act0 != Act::RemoveTheOther && act1 != Act::RemoveTheOther;
                    if (Removes(act0) && Removes(act1) && !isEachLeaving) continue;
                    cases.push_back({{first, second}, {act0, act1}});
                }
            }
        }
    }
    for (const auto delivery : {OneAtATime, Overlapping}) {
        for (const Act act0 : kActs) {
            for (const Act act1 : kActs) {
                // With one listener there is no other to remove, and index 1 would be empty.
                if (act0 == Act::RemoveTheOther || act1 == Act::RemoveTheOther) continue;
                // Both threads would remove the same listener, which may go only once.
                if (Removes(act0) && Removes(act1)) continue;
                cases.push_back({{delivery, delivery}, {act0, act1}, true});
            }
        }
    }
    return cases;
}

TEST(LogListener, NoPairLocksTheLogUpWhateverTheyDoInsideTheirCalls) {
    Log::SetEcho(false);
    // Each case gets a new pair, since promises can be set once. A lockup ends the run with the
    // name of its case.
    for (const PairCase& pairCase : PairCases()) {
        Pair pair(pairCase);
        pair.Run();
        pair.ExpectAllWell();
    }
    Log::SetEcho(true);
}

// Four threads log while two others keep creating and destroying listeners, one for each kind of
// delivery. The callbacks log and make listeners themselves, so nested calls mix with all of this.
// It checks that no call comes after a destructor, that errors have a trace, and that everything
// ends.
TEST(LogListener, ManyThreadsLogWhileListenersComeAndGo) {
    Log::SetEcho(false);
    std::atomic<bool> isCalledWhenGone = false;
    std::atomic<long> heard = 0;
    const auto churn = [&](LogListener::Delivery delivery) {
        for (int round = 0; round < 300; ++round) {
            // Shared with the callback, so that the flag is still there to be read if a call came
            // after the round.
            auto isGone = std::make_shared<std::atomic<bool>>(false);
            auto listener = std::make_unique<LogListener>(
                [&, isGone](const LogRecord& record) {
                    if (*isGone) isCalledWhenGone = true;
                    ++heard;
                    // A ping leads to a pong, and a pong logs nothing more, so the nesting ends.
                    if (record.message == "ping") Log::Info("pong");
                    if (record.message == "pong") {
                        // Comes and goes within the callback, which tests adding and removing from
                        // inside a call.
                        const LogListener passing([](LogLevel, std::string_view) {});
                    }
                    if (record.level == LogLevel::Error && record.Trace().empty()) ADD_FAILURE() << "no trace";
                },
                delivery);
            std::this_thread::sleep_for(std::chrono::microseconds(200 + 50 * round % 7));
            // The flag is raised only after the destructor has returned, so a call that sees it
            // breaks the promise.
            listener.reset();
            *isGone = true;
        }
    };
    std::atomic<bool> isChurning = true;
    const auto write = [&](int thread) {
        // Goes on until the churning is over, but for at least 400 messages, so listeners come and
        // go under load throughout.
        for (int message = 0; isChurning || message < 400; ++message) {
            // One message in 16 is an error, at a different count for each thread: thread 2 logs
            // errors at 2, 18, 34 and so on.
            if (message % 16 == thread) Log::Error("error {}", message);
            Log::Info("ping");
        }
    };

    // Stays for the whole test, so that messages have a listener, and nested ones follow, even
    // between two rounds of churning.
    const LogListener steady([](const LogRecord& record) {
        if (record.message == "ping") Log::Info("pong");
    });
    std::vector<std::future<void>> churners;
    for (const auto delivery : {LogListener::Delivery::OneAtATime, LogListener::Delivery::Overlapping}) {
        churners.push_back(std::async(std::launch::async, churn, delivery));
    }
    std::vector<std::future<void>> writers;
    for (int thread = 0; thread < 4; ++thread) writers.push_back(std::async(std::launch::async, write, thread));
    bool isDone = true;
    // After the first wait that fails, the others are skipped.
    for (std::future<void>& churner : churners) isDone = isDone && IsReadyIn(churner, 60s);
    // Must come before the wait for the writers, which would otherwise run on without end.
    isChurning = false;
    for (std::future<void>& writer : writers) isDone = isDone && IsReadyIn(writer, 60s);
    // Has to come before the futures are destroyed: those of std::async wait for their threads,
    // and stuck ones would hang the test here.
    FailIfStuck(isDone, "logging while listeners come and go");
    Log::SetEcho(true);

    EXPECT_FALSE(isCalledWhenGone);
    // Guards against a pass in which no listener was ever called.
    EXPECT_GT(heard, 0);
}

TEST(LogListener, MayLogAndMayGoFromInsideItsOwnCall) {
    std::vector<std::string> heard;
    // Declared ahead of the callback, which captures it in order to destroy the listener from
    // inside.
    std::unique_ptr<LogListener> listener;
    listener = std::make_unique<LogListener>([&](LogLevel, std::string_view message) {
        // Noted before anything is logged, so "echo" stands ahead of the nested "echoed".
        heard.emplace_back(message);
        if (message == "echo") Log::Info("echoed");
        // The last thing in the callback, so nothing captured is used once the listener is gone.
        if (message == "leave") listener.reset();
    });
    Log::Info("echo");
    Log::Info("leave");
    Log::Info("unheard");
    EXPECT_THAT(heard, testing::ElementsAre("echo", "echoed", "leave"));
}

}  // namespace
}  // namespace saltpaw
