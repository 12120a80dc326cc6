/*
 * Checks which log levels get through in each kind of build, how a build's address settings are
 * read, and how logged errors are forwarded to a callback. The forwarder passes an error on once
 * for each pair of text and call trace, and writes an information line for a repeat. The tests
 * therefore compare three records: what the callback got, the information lines in InfoLog, and
 * the errors the app collected. The last two tests do this with several threads.
 */
#include <future>
#include <mutex>
#include <source_location>
#include <thread>

#include "engine/tasks/Task.h"

#include "framework/services/debug/KestrovDebug.h"
#include "framework/services/debug/KestrovLogMessageReceived.h"
#include "framework/services/settings/BuildSetting.h"
#include "tests/framework/services/Helpers.h"

namespace saltpaw {
namespace {

using namespace testing;
using namespace KestrovFramework::BuildSetting;
using KestrovFramework::Debug::KestrovLogMessageReceived;

/// Logs the error from one place in the code, however the compiler unrolls loops.
[[gnu::noinline]] void Repeat(const std::string& error, int times) {
    for (volatile int left = times; left > 0; left = left - 1) Log::Write(LogLevel::Error, error);
}

// The co_return is never reached, but it makes this a coroutine, so the exception is kept in the
// Task instead of leaving the call.
Task<> Load() {
    throw std::logic_error("same text");
    co_return;
}

// Throws the same text as Load from another function, so that only the trace tells the two apart.
Task<> Save() {
    throw std::logic_error("same text");
    co_return;
}

TEST(KestrovDebug, WritesOnlyTheLevelsOfThisKindOfBuild) {
    TestApp app;
    // STAGE has no list here, so nothing is written in that build. Of the nine calls below two get
    // through: Log in DEV and LogError in SERVICE.
    AddSettings("Debug", "{_devLogLevels: [LOG], _serviceLogLevels: [ERROR]}");
    const InfoLog info;
    for (const EDeploy deploy : {EDeploy::DEV, EDeploy::STAGE, EDeploy::SERVICE}) {
        BuildSetting::Instance()->SetDeploy(deploy);
        KestrovDebug::Log(EnumName(deploy));
        KestrovDebug::LogWarning(EnumName(deploy));
        KestrovDebug::LogError(EnumName(deploy));
    }
    EXPECT_THAT(info.lines, ElementsAre("DEV"));
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("SERVICE"));

    // A value outside the enumeration throws instead of dropping the text unnoticed.
    BuildSetting::Instance()->SetDeploy(EDeploy{7});
    EXPECT_THROW(KestrovDebug::Log("lost"), std::invalid_argument);
}

TEST(BuildSetting, PicksCredentialsByProtocol) {
    using Kestrov::Network::Integration::ChannelCredentials;
    TestApp app;
    AddSettings("BuildSetting",
                "{_dev: {server: d, port: 1, protocol: HTTP}, _service: {server: s, port: 2, protocol: HTTPS}}");
    EXPECT_EQ(BuildSetting::DevAddressInfo(), (BuildSetting::AddressInfo{ChannelCredentials::Insecure(), 1, "d"}));
    EXPECT_EQ(BuildSetting::ServiceAddressInfo(), (BuildSetting::AddressInfo{ChannelCredentials::SecureSsl(), 2, "s"}));
}

TEST(ErrorForwarder, ForwardsAnErrorOnceForEachPlaceItComesFrom) {
    TestApp app;
    const InfoLog info;
    std::vector<std::string> forwarded;
    KestrovLogMessageReceived::Init([&](std::string_view text, std::string_view) { forwarded.emplace_back(text); });
    Log::Warning("no error");
    Repeat("leak", 2);
    // Repeat logs from the same line as before but is called from another one, so the trace
    // differs and the text is forwarded again. Of the three errors only the second pass of the
    // first call is a repeat.
    Repeat("leak", 1);
    EXPECT_THAT(forwarded, ElementsAre("leak", "leak"));
    EXPECT_THAT(info.lines, ElementsAre("중복된 에러 : leak"));
    app.TakeErrors();
}

TEST(ErrorForwarder, ListensAgainOnEachInitAndSurvivesACallbackThatFails) {
    TestApp app;
    const InfoLog info;
    KestrovLogMessageReceived::Init({});
    // Each Init adds a listener, so after two of them one error is heard twice: the first hearing
    // is forwarded, the second is noted as a repeat. What the callback throws is logged as an
    // error of its own, after the one that caused it.
    KestrovLogMessageReceived::Init([](std::string_view, std::string_view) { throw std::runtime_error("offline"); });
    Log::Error("leak");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("leak", "offline"));
    EXPECT_THAT(info.lines, ElementsAre("중복된 에러 : leak"));
}

TEST(ErrorForwarder, ForwardsTheSameTextOnceForEachPlaceThatCaughtIt) {
    TestApp app;
    const InfoLog info;
    std::vector<std::pair<std::string, std::string>> forwarded;
    KestrovLogMessageReceived::Init([&](std::string_view text, std::string_view trace) {
        // Keeps the first line of the trace, which begins with the file and line of the place that
        // caught the error.
        forwarded.emplace_back(text, trace.substr(0, trace.find('\n')));
    });
    std::vector<int> lines;
    for (volatile int left = 2; left > 0; left = left - 1) {
        // Records the number of the line below, so the Guarded call must stay directly under this
        // one. The same holds for the pair after the loop.
        lines.push_back(std::source_location::current().line() + 1);
        Log::Guarded([] { throw std::logic_error("same text"); });
    }
    lines.push_back(std::source_location::current().line() + 1);
    Log::Guarded([] { throw std::logic_error("same text"); });
    {
        // Both end in their first call, and are reported together when the handles go.
        std::vector<Task<>> tasks;
        for (volatile int left = 2; left > 0; left = left - 1) tasks.push_back(Load());
        tasks.push_back(Save());
    }

    // Six errors come from four places: the Guarded call in the loop, the one after it, Load and
    // Save. The second pass of the loop and the second Load are repeats, which makes the two
    // information lines.
    ASSERT_EQ(forwarded.size(), 4u);
    EXPECT_THAT(forwarded, Each(Field(&std::pair<std::string, std::string>::first, "same text")));
    EXPECT_THAT(forwarded[0].second, StartsWith(fmt::format("{}:{} ", __FILE__, lines[0])));
    EXPECT_THAT(forwarded[1].second, StartsWith(fmt::format("{}:{} ", __FILE__, lines[2])));
    // Only a difference is asked for, because the standard does not fix the order in which a
    // vector destroys its elements.
    EXPECT_NE(forwarded[2].second, forwarded[3].second);
    EXPECT_THAT(info.lines, ElementsAre("중복된 에러 : same text", "중복된 에러 : same text"));
    EXPECT_EQ(app.TakeErrors().size(), 6u);
}

TEST(ErrorForwarder, ACallbackMayWaitForAThreadThatLogs) {
    using namespace std::chrono_literals;
    TestApp app;
    std::mutex mutex;
    std::vector<std::string> forwarded;
    bool wasLoggedInTime = false;
    // Shared with the detached thread, which may still be running when the callback has given up
    // waiting.
    auto uploaded = std::make_shared<std::promise<void>>();
    std::future<void> upload = uploaded->get_future();
    KestrovLogMessageReceived::Init([&](std::string_view text, std::string_view) {
        {
            // Released before the wait below. The callback takes this lock for "upload failed"
            // too, and would block if the first call still held it.
            const std::scoped_lock lock(mutex);
            forwarded.emplace_back(text);
        }
        // The thread's own error comes through this callback as well, and must not start another
        // thread.
        if (text != "disk full") return;
        auto logged = std::make_shared<std::promise<void>>();
        std::future<void> log = logged->get_future();
        std::thread([logged, uploaded] {
            Log::Info("uploading");
            Log::Error("upload failed");
            logged->set_value();
            uploaded->set_value();
        }).detach();
        // Bounded, so that a log that waits for this call cannot hang the test: it only fails it.
        wasLoggedInTime = log.wait_for(30s) == std::future_status::ready;
    });
    Log::Error("disk full");
    // The callback uses the locals of this test by reference, so the test waits for the thread's
    // last log before it reads them.
    ASSERT_EQ(upload.wait_for(60s), std::future_status::ready);

    EXPECT_TRUE(wasLoggedInTime) << "the other thread's log waited for the callback";
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(forwarded, ElementsAre("disk full", "upload failed"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("disk full", "upload failed"));
}

TEST(ErrorForwarder, ForwardsEachErrorOnceFromManyThreads) {
    TestApp app;
    int forwarded = 0;
    KestrovLogMessageReceived::Init([&](std::string_view, std::string_view) { ++forwarded; });
    {
        // The threads are joined at the end of this block, so the count is read after all 400
        // calls: 4 threads, 50 texts, twice each. The 50 forwarded errors show that repeats are
        // recognised across threads.
        std::vector<std::jthread> threads;
        threads.reserve(4);
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int error = 0; error < 50; ++error) Repeat(std::to_string(error), 2);
            });
        }
    }
    EXPECT_EQ(forwarded, 50);
    app.TakeErrors();
}

}  // namespace
}  // namespace saltpaw
