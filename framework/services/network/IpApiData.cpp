/*
 * Parses a reply and copies out three fields, letting the parser's own exception through when the
 * text is not JSON.
 */
#include "framework/services/network/IpApiData.h"

#include <nlohmann/json.hpp>

namespace saltpaw::KestrovFramework::Network {

IpApiData IpApiData::CreateFromJSON(std::string_view jsonString) {
    const auto reply = nlohmann::json::parse(jsonString);
    if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    const auto text = [&](const char* name) {
        // The type is tested before get, which throws on a null or a number: a null country_code
        // gives empty text.
        const auto field = reply.find(name);
        return field != reply.end() && field->is_string() ? field->get<std::string>() : std::string();
    };
    return {
        .country_name = text("country_name"), .country_code = text("country_code"), .countryCode = text("countryCode")};
}

}  // namespace saltpaw::KestrovFramework::Network
