/*
 * Tests web requests against a local server that can answer, refuse or hang, and the reading of a
 * language from a locale name. Requests run in the background, so the tests poll them until they
 * finish or reach the state under test.
 */
#include <gmock/gmock.h>

#include "engine/device/HttpRequest.h"
#include "engine/device/desktop/DesktopHandset.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestData.h"

namespace saltpaw {
namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

HttpReply Get(const std::string& url, HttpLimits limits = {60s, 1000}) {
    const HttpRequest request(url, limits);
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    return request.Reply();
}

TEST(HttpRequest, SucceedsOnlyWithAGoodReplyWithinItsLimits) {
    const LoopbackHttpServer server([](const std::string& path) {
        return Answer{.text = "hello", .status = path == "/missing" ? 404 : 200, .hangs = path == "/hangs"};
    });
    EXPECT_EQ(Get(server.Url(), {60s, 5}).text, "hello");
    // The size limit is inclusive: the five letters of "hello" fit in 5 but not in 4.
    EXPECT_EQ(Get(server.Url(), {60s, 4}).error, "The reply is too long");
    EXPECT_THAT(Get(server.Url() + "/missing").error, testing::HasSubstr("404"));
    EXPECT_FALSE(Get(server.Url() + "/hangs", {50ms, 1000}).Succeeded());
    // The limits are generous here, so that the scheme is what makes the request fail.
    EXPECT_FALSE(Get("file://" + TestDataPath("save/rijndael256.json"), {60s, 100'000}).Succeeded());
}

TEST(HttpRequest, CanBeAbandonedWhileItWaits) {
    const LoopbackHttpServer server([](const std::string&) { return Answer{.hangs = true}; });
    // Declared after the server, so it is destroyed first, while still waiting. A destructor that
    // sat out the 24 hours would hang the test.
    const HttpRequest request(server.Url(), {24h, 1000});
    while (server.Requests().empty() && !request.IsDone()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(request.IsDone());
}

TEST(DesktopHandset, ReadsTheLanguageFromTheLocale) {
    using enum Language;
    // Encoding and modifier are ignored, the region tells the two Chinese forms apart, and "kok"
    // must not pass for "ko".
    const std::pair<const char*, Language> cases[] = {{"ko_KR.UTF-8", Korean},
                                                      {"zh_TW.Big5", ChineseTraditional},
                                                      {"zh_CN", ChineseSimplified},
                                                      {"de@euro", German},
                                                      {"kok_IN", Other},
                                                      {"C.UTF-8", Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace saltpaw
