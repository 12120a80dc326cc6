#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace saltpaw::KestrovFramework::Network {

/// Finds the player's country, and remembers it for good. The web services are those of the settings "CountryLookup".
/// A source that has no answer gives the empty text. No frame waits for the network.
struct CountryCodeGetter {
    static constexpr const char* KEY_COUNTRY_CODE = "KEY_COUNTRY_CODE";

    /// The saved code; or else, saved in upper case, the first two-letter code from the SIM, the web or the language.
    static Task<std::string> Get();

    static std::string GetFromUSIM();
    static Task<std::string> GetFromIP();
    static std::string GetFromSystem();

    /// The device's public address, from the first of the shuffled echo services that answers with one.
    static Task<std::string> GetIP();
    /// The two-letter code in the reply of one geolocation service.
    static Task<std::string> RequestCountryCode(std::string uri);
};

}  // namespace saltpaw::KestrovFramework::Network
