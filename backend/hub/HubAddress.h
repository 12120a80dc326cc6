#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace saltpaw::hub {

class AddressError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// An absolute "http" or "https" address of a hub: a host, an optional port and a path, and nothing else.
struct HubAddress {
    /// Addresses come from the network, so user info, a query, a fragment, and spaces or control characters all throw
    /// an AddressError.
    static HubAddress Parse(std::string_view text);

    std::string ToString() const { return (secure ? "https://" : "http://") + authority + path; }

    bool secure = true;
    std::string authority;  ///< Host and port as they were written.
    std::string host;       ///< An IPv6 address has lost its brackets.
    int port = 0;
    std::string path;
};

}  // namespace saltpaw::hub
