#pragma once

#include <string>
#include <string_view>

namespace saltpaw::KestrovFramework::Network {

/// A geolocation service's reply. The services spell the code's field in two ways.
struct IpApiData {
    /// A field that is missing or is no text stays empty. Throws unless the text is a JSON object.
    static IpApiData CreateFromJSON(std::string_view jsonString);

    std::string country_name;
    std::string country_code;
    std::string countryCode;
};

}  // namespace saltpaw::KestrovFramework::Network
