/*
 * Splits an address into scheme, authority and path, and the authority into host and port. Host
 * and path are checked against lists of allowed characters, so whatever is not listed throws an
 * AddressError.
 */
#include "backend/hub/HubAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace saltpaw::hub {
namespace {

void Require(bool holds, const char* fault) {
    if (!holds) throw AddressError(std::string("Invalid hub address: ") + fault + ".");
}

bool IsMadeOf(std::string_view text, std::string_view punctuation) {
    // The unsigned type keeps the argument valid for isalnum, and the bound keeps the letters to
    // ASCII in any locale.
    return std::ranges::all_of(text, [&](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || punctuation.find(c) != punctuation.npos;
    });
}

int ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    // The 16-bit type makes from_chars refuse 65536, and the comparison with the end refuses
    // "80x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    Require(error == std::errc{} && end == text.data() + text.size() && port != 0, "the port is not valid");
    return port;
}

}  // namespace

HubAddress HubAddress::Parse(std::string_view text) {
    HubAddress address{.secure = text.starts_with("https://")};
    Require(address.secure || text.starts_with("http://"), "the scheme is not http or https");
    text.remove_prefix(text.find("://") + 3);

    const std::size_t slash = text.find('/');
    address.authority = text.substr(0, slash);
    address.path = slash == text.npos ? "/" : text.substr(slash);
    Require(IsMadeOf(address.path, "/-._~%!$&'()*+,;=:@"), "the path has a character that is not allowed");

    std::string_view host = address.authority;
    address.port = address.secure ? 443 : 80;
    // "[::1]:8080" has port 8080, while the colons of "[::1]" belong to the host, as the closing
    // bracket shows.
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        address.port = ParsePort(host.substr(colon + 1));
        host = host.substr(0, colon);
    }
    const bool ipv6 = host.starts_with('[') && host.ends_with(']');
    if (ipv6) host = host.substr(1, host.size() - 2);
    Require(!host.empty(), "the host is missing");
    Require(IsMadeOf(host, ipv6 ? ":." : "-._"), "the host has a character that is not allowed");
    address.host = host;
    return address;
}

}  // namespace saltpaw::hub
