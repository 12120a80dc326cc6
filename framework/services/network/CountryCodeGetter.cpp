/*
 * Asks several sources in turn for a two-letter country code and stores the one it settles on in
 * the preferences. Get runs the chain, and IsCountryCode decides after the SIM and after the web
 * whether to go on. On the web path, Fetch turns a failed request into no value and
 * RequestCountryCode turns that into empty text, so a dead service only moves the search along.
 */
#include "framework/services/network/CountryCodeGetter.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/device/HttpRequest.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Pimble.h"
#include "framework/data/NumberText.h"
#include "framework/services/network/IpApiData.h"
#include "framework/services/network/SMCC.h"

namespace saltpaw::KestrovFramework::Network {
namespace {

constexpr std::size_t kLongestReply = 16 << 10;
constexpr int kPerAddressAttempts = 2;
constexpr double kRetrySeconds = 0.5;

struct CountryLookup {
    void Describe(Fields& fields) {
        fields("ownAddressService", ownAddressService);
        fields("perAddressService", perAddressService);
        fields("echoServices", echoServices);
        fields("timeLimit", timeLimit);
        // Fetch rounds the limit to whole milliseconds, so 0.0004 would become a limit of zero;
        // 0.001 still gives 1 ms.
        fields.Check(timeLimit >= 0.001f, "timeLimit", "must be a thousandth of a second or more");
    }

    std::string ownAddressService;
    std::string perAddressService;
    std::vector<std::string> echoServices;
    float timeLimit = 10;  ///< Seconds, for each request.
};

const CountryLookup& Settings() {
    return LoadSettings<CountryLookup>("CountryLookup");
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsCountryCode(std::string_view text) {
    // The size test must stay, since all_of is true for empty text.
    return text.size() == 2 && std::ranges::all_of(text, IsLetter);
}

/// None, with the reason in the error log, when the request fails.
Task<std::optional<std::string>> Fetch(std::string url) {
    const std::chrono::duration<float> timeLimit(Settings().timeLimit);
    const HttpRequest request(url, {std::chrono::round<std::chrono::milliseconds>(timeLimit), kLongestReply});
    // The lambda refers to the request, which lives in the coroutine's frame and so outlasts the
    // wait.
    co_await WaitUntil([&] { return request.IsDone(); });
    if (request.Reply().Succeeded()) co_return request.Reply().text;
    Log::Write(LogLevel::Error, request.Reply().error);
    co_return std::nullopt;
}

}  // namespace

Task<std::string> CountryCodeGetter::Get() {
    std::string code = Preferences::Current().GetString(KEY_COUNTRY_CODE);
    if (!code.empty()) co_return code;

    code = GetFromUSIM();
    if (!IsCountryCode(code)) code = co_await GetFromIP();
    // GetFromSystem has a default case, so from here on the code is two letters whatever failed
    // before.
    if (!IsCountryCode(code)) code = GetFromSystem();

    for (char& letter : code) {
        // Both characters are ASCII letters here, and the small ones come after the capitals: 'k'
        // is 107, less 32 is 75, which is 'K'.
        if (letter >= 'a') letter -= 'a' - 'A';
    }
    // A code guessed from the language is saved too, and later calls then return it without asking
    // the SIM or the web again.
    Preferences::Current().SetString(KEY_COUNTRY_CODE, code);
    co_return code;
}

std::string CountryCodeGetter::GetFromUSIM() {
    const std::string iso = SMCC::GetISO().value_or("");
    return iso == Handset::kNoSimCountry ? "" : iso;
}

Task<std::string> CountryCodeGetter::GetFromIP() {
    // This request names no address, so it comes first; the slower path below has to learn the
    // device's address before it can ask.
    std::string code = co_await RequestCountryCode(Settings().ownAddressService + "/json");
    if (!code.empty()) co_return code;

    const std::string ip = co_await GetIP();
    if (ip.empty()) co_return "";
    for (int attempt = 0; attempt < kPerAddressAttempts; ++attempt) {
        code = co_await RequestCountryCode(Settings().perAddressService + "/" + ip + "/json/");
        if (!code.empty()) break;
        co_await Delay(kRetrySeconds);
    }
    co_return code;
}

Task<std::string> CountryCodeGetter::GetIP() {
    // A copy, because shuffling reorders the list and the settings are shared and const.
    std::vector<std::string> services = Settings().echoServices;
    Pimble::Shuffle(services);
    for (const std::string& service : services) {
        // A failed request becomes empty text, which is no address, so the loop goes on to the
        // next service.
        const std::string reply = (co_await Fetch(service)).value_or("");
        const std::string answer(Trimmed(reply));
        // The answer becomes part of a URL, so nothing but an address will do.
        if (IsIpAddress(answer)) co_return answer;
    }
    co_return "";
}

Task<std::string> CountryCodeGetter::RequestCountryCode(std::string uri) {
    const std::optional<std::string> reply = co_await Fetch(std::move(uri));
    if (!reply) co_return "";
    Log::Write(LogLevel::Info, *reply);

    IpApiData data;
    // CreateFromJSON throws before the assignment, so after a malformed reply the fields are still
    // empty and both checks below turn them down.
    Log::Guarded([&] { data = IpApiData::CreateFromJSON(*reply); });
    if (IsCountryCode(data.country_code)) co_return data.country_code;
    co_return IsCountryCode(data.countryCode) ? data.countryCode : "";
}

std::string CountryCodeGetter::GetFromSystem() {
    // A language stands for one country, so Spanish gives ES wherever the player is. That is why
    // this source comes last.
    switch (Device::Phone().SystemLanguage()) {
        case Language::Chinese:
        case Language::ChineseSimplified: return "CN";
        case Language::ChineseTraditional: return "TW";
        case Language::French: return "FR";
        case Language::German: return "DE";
        case Language::Italian: return "IT";
        case Language::Japanese: return "JP";
        case Language::Korean: return "KR";
        case Language::Portuguese: return "PT";
        case Language::Russian: return "RU";
        case Language::Spanish: return "ES";
        case Language::Thai: return "TH";
        case Language::Vietnamese: return "VN";
        default: return "US";
    }
}

}  // namespace saltpaw::KestrovFramework::Network
