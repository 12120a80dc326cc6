/*
 * Runs the country lookup against a local HTTP server and checks which source wins: the saved
 * preference, then the SIM, then the web, then the device language. A test lists answers by path
 * in a Lookup, changes the handset if it needs to, and calls Run, which steps the app until the
 * task ends. Run also compares the result with the preference store, so a second Run on the same
 * Lookup starts from a saved code.
 */
#include <chrono>

#include "engine/app/Time.h"
#include "engine/device/desktop/DesktopHandset.h"
#include "engine/storage/Preferences.h"
#include "framework/services/network/CountryCodeGetter.h"
#include "tests/framework/services/Helpers.h"
#include "tests/support/LoopbackHttpServer.h"

namespace saltpaw {
namespace {

using namespace testing;
using KestrovFramework::Network::CountryCodeGetter;
using Answer = LoopbackHttpServer::Answer;

/// A Korean phone with no SIM, whose web services give the listed answers and 404 for any other path.
struct Lookup {
    explicit Lookup(std::map<std::string, Answer> answers, double timeLimit = 60)
        : server([answers = std::move(answers)](const std::string& path) {
              return answers.contains(path) ? answers.at(path) : Answer{.status = 404};
          }) {
        AddSettings("CountryLookup", fmt::format("ownAddressService: {0}/own\nperAddressService: {0}/per\n"
                                                 "echoServices: ['{0}/1', '{0}/2', '{0}/3', '{0}/4']\ntimeLimit: {1}",
                                                 server.Url(), timeLimit));
        PerApp<DesktopHandset>().language = Language::Korean;
    }

    std::string Run() {
        Task<std::string> task = CountryCodeGetter::Get();
        while (!task.IsDone()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            app.Step();
        }
        // Replaces the list of the previous Run, so the errors belong to the latest one.
        errors = app.TakeErrors();
        const std::string code = task.Result();
        EXPECT_EQ(Preferences::Current().GetString(CountryCodeGetter::KEY_COUNTRY_CODE), code);
        return code;
    }

    // Declared before the app, so it is built first and destroyed last: its URL is ready for the
    // settings, and the app is gone before the server is.
    LoopbackHttpServer server;
    TestApp app;
    std::vector<std::string> errors;
};

TEST(CountryLookup, PrefersTheSavedCodeAndThenTheSim) {
    Lookup lookup({});
    PerApp<DesktopHandset>().simCountry = "nz";
    EXPECT_EQ(lookup.Run(), "NZ");
    // The first Run saved "NZ". The SIM still says "nz", so "fi" shows that the saved code wins,
    // and that it comes back as stored while the SIM's code is put in capitals.
    Preferences::Current().SetString(CountryCodeGetter::KEY_COUNTRY_CODE, "fi");
    EXPECT_EQ(lookup.Run(), "fi");
    EXPECT_THAT(lookup.server.Requests(), IsEmpty());
}

TEST(CountryLookup, TakesOnlyATwoLetterCodeFromTheWeb) {
    // "KR" means that the reply was refused and the Korean language decided. "é" is two bytes long
    // in UTF-8, so a check of the length alone would let it through. The last reply is valid JSON
    // with a good code, refused for its 100,000 trailing blanks.
    const std::pair<std::string, const char*> replies[] = {
        {R"({"countryCode": "pt"})", "PT"},
        {R"({"country_code": "IS", "countryCode": "NO"})", "IS"},
        {R"({"countryCode": "Undefined"})", "KR"},
        {R"({"countryCode": "é"})", "KR"},
        {R"({"countryCode": 12})", "KR"},
        {"<html>", "KR"},
        {R"({"countryCode": "PT"})" + std::string(100'000, ' '), "KR"}};
    for (const auto& [reply, code] : replies) {
        Lookup lookup({{"/own/json", {reply}}});
        PerApp<DesktopHandset>().simCountry = "unknown";
        EXPECT_EQ(lookup.Run(), code) << reply.substr(0, 60);
    }
}

TEST(CountryLookup, AsksByAddressWhenItsOwnServiceFails) {
    // The lookup's own service and the first two echo services answer 404. The third gives an
    // address that must lose its blank and line break before it goes into the path.
    Lookup lookup({{"/3", {" 2001:db8::7\n"}}, {"/per/2001:db8::7/json/", {R"({"country_code": "jp"})"}}});
    EXPECT_EQ(lookup.Run(), "JP");
}

TEST(CountryLookup, AsksByAddressTwiceAtMostWithAWaitAfterEach) {
    Lookup lookup({{"/1", {"192.0.2.1"}}});
    EXPECT_EQ(lookup.Run(), "KR");
    EXPECT_THAT(lookup.server.Requests(), Contains("/per/192.0.2.1/json/").Times(2));
    EXPECT_GE(Time::Now(), 1);
}

TEST(CountryLookup, PutsNothingButAnAddressIntoAUrl) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the x behind it. As a plain C string the reply would
    // end at the zero byte and pass for the address 192.0.2.1.
    Lookup lookup({{"/1", {"../admin?x="}}, {"/2", {"192.0.2.1/x"}}, {"/3", {"192.0.2.1\0x"s}}, {"/4", {""}}});
    EXPECT_EQ(lookup.Run(), "KR");
    EXPECT_THAT(lookup.server.Requests(), UnorderedElementsAre("/own/json", "/1", "/2", "/3", "/4"));
}

TEST(CountryLookup, GivesUpOnEveryServiceThatHangsAndFallsBackOnTheLanguage) {
    const Answer hangs{.hangs = true};
    Lookup lookup({{"/own/json", hangs}, {"/1", hangs}, {"/2", hangs}, {"/3", hangs}, {"/4", hangs}}, 0.03);
    PerApp<DesktopHandset>().simCountry.reset();
    PerApp<DesktopHandset>().language = Language::Other;
    EXPECT_EQ(lookup.Run(), "US");
    // One error for each of the five services that hang. No address was learnt, so the service
    // that takes one is not asked.
    EXPECT_THAT(lookup.errors, SizeIs(5));
}

}  // namespace
}  // namespace saltpaw
