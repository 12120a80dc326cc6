#include <thread>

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

TEST(KestrovDebug, WritesOnlyTheLevelsOfThisKindOfBuild) {
    TestApp app;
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
    Repeat("leak", 1);
    EXPECT_THAT(forwarded, ElementsAre("leak", "leak"));
    EXPECT_THAT(info.lines, ElementsAre("중복된 에러 : leak"));
    app.TakeErrors();
}

TEST(ErrorForwarder, ListensAgainOnEachInitAndSurvivesACallbackThatFails) {
    TestApp app;
    const InfoLog info;
    KestrovLogMessageReceived::Init({});
    KestrovLogMessageReceived::Init([](std::string_view, std::string_view) { throw std::runtime_error("offline"); });
    Log::Error("leak");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("leak", "offline"));
    EXPECT_THAT(info.lines, ElementsAre("중복된 에러 : leak"));
}

TEST(ErrorForwarder, ForwardsEachErrorOnceFromManyThreads) {
    TestApp app;
    int forwarded = 0;
    KestrovLogMessageReceived::Init([&](std::string_view, std::string_view) { ++forwarded; });
    {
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
