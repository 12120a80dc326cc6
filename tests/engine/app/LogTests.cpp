#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <source_location>
#include <thread>

#include "engine/app/Log.h"
#include "engine/device/StackTrace.h"

namespace saltpaw {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAreArray;
using testing::StartsWith;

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
    std::uint_least32_t line = 0;
    std::vector<void*> calls;
};

using Logger = Logged (*)();

template <class Log>
Logged Take(Log log) {
    Logged logged;
    const LogListener listener([&](const LogRecord& record) {
        if (record.level == LogLevel::Error) logged.trace = record.trace;
    });
    std::tie(logged.line, logged.calls) = log();
    return logged;
}

[[gnu::noinline]] Logged LogAnError() {
    return Take([] {
        const auto line = std::source_location::current().line() + 1;
        Log::Error("plain");
        return std::pair{line, CallStack()};
    });
}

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
        ASSERT_EQ(trace.size(), callers.size() + 1) << logged.trace;
        EXPECT_THAT(trace[0], StartsWith(fmt::format("{}:{} ", __FILE__, logged.line)));
        // The first call is the logging line's own; below it, both were taken from the same callers.
        EXPECT_THAT(std::span(trace).subspan(2), ElementsAreArray(std::span(callers).subspan(1))) << logged.trace;
    }
}

TEST(Log, OnlyErrorsCarryATrace) {
    std::vector<std::string> traces;
    const LogListener listener([&](const LogRecord& record) { traces.emplace_back(record.trace); });
    Log::Info("info");
    Log::Warning("warning");
    Log::Write(LogLevel::Error, "error");
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0], "");
    EXPECT_EQ(traces[1], "");
    EXPECT_THAT(traces[2], StartsWith(__FILE__));
}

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
                if (++calls > 1) return;
                entered.set_value();
                released.wait();
                isCallOver = true;
            },
            delivery);
        std::jthread writer([] { Log::Info("slow"); });
        ASSERT_EQ(entered.get_future().wait_for(30s), std::future_status::ready);

        bool wasCallOver = false;
        std::jthread destroyer([&] {
            listener.reset();
            wasCallOver = isCallOver;
        });
        std::this_thread::sleep_for(20ms);  // Time for the destroyer to get in; no outcome hangs on it.
        release.set_value();
        destroyer.join();
        writer.join();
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
    ASSERT_EQ(secondEntered.get_future().wait_for(30s), std::future_status::ready);
    std::thread toTheFirst([&] {
        Log::Info("to the first");
        firstDone.set_value();
    });

    const bool isDone = secondDone.get_future().wait_for(30s) == std::future_status::ready &&
                        firstDone.get_future().wait_for(30s) == std::future_status::ready;
    if (!isDone) {
        // Every later message would wait for the two stuck threads, so no other test could run.
        ADD_FAILURE() << "the two threads lock each other out";
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    toTheSecond.join();
    toTheFirst.join();
}

TEST(LogListener, MayLogAndMayGoFromInsideItsOwnCall) {
    std::vector<std::string> heard;
    std::unique_ptr<LogListener> listener;
    listener = std::make_unique<LogListener>([&](LogLevel, std::string_view message) {
        heard.emplace_back(message);
        if (message == "echo") Log::Info("echoed");
        if (message == "leave") listener.reset();
    });
    Log::Info("echo");
    Log::Info("leave");
    Log::Info("unheard");
    EXPECT_THAT(heard, testing::ElementsAre("echo", "echoed", "leave"));
}

}  // namespace
}  // namespace saltpaw
