#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace saltpaw::Kestrov::Network::Integration {

struct IntegrationServerConstant {
    static constexpr std::string_view GAME_SYSTEM_HOST = "system.saltpaw.invalid";
    static constexpr int GAME_SYSTEM_PORT = 42410;
};

enum class ProtocolTypes { HTTP = 1, HTTPS = 2 };

/// How a channel protects its traffic. Credentials are shared objects, and equal only to themselves.
struct ChannelCredentials {
    using Ptr = std::shared_ptr<const ChannelCredentials>;

    /// TLS, trusting the system's certificate authorities.
    static const Ptr& SecureSsl() {
        static const Ptr shared = Ssl({});
        return shared;
    }

    /// Plain text, for a server on the developer's own network.
    static const Ptr& Insecure() {
        static const Ptr shared = std::make_shared<ChannelCredentials>(ChannelCredentials{.secure = false});
        return shared;
    }

    /// TLS, trusting only the given PEM certificates.
    static Ptr Ssl(std::string rootCertificates) {
        return std::make_shared<ChannelCredentials>(
            ChannelCredentials{.rootCertificates = std::move(rootCertificates)});
    }

    bool secure = true;
    std::string rootCertificates = {};
};

/// Where the backend is. This header stands alone, so that code which does not link the library can fill one in.
struct AddressInfo {
    ChannelCredentials::Ptr Credentials;  ///< None stands for ChannelCredentials::SecureSsl().
    int Port = IntegrationServerConstant::GAME_SYSTEM_PORT;
    std::string Host{IntegrationServerConstant::GAME_SYSTEM_HOST};

    bool operator==(const AddressInfo&) const = default;

    std::size_t GetHashCode() const {
        std::size_t hash = std::hash<std::string_view>{}("AddressInfo");
        hash = hash * 31 + std::hash<ChannelCredentials::Ptr>{}(Credentials);
        hash = hash * 31 + std::hash<int>{}(Port);
        return hash * 31 + std::hash<std::string>{}(Host);
    }

    std::string ToString() const {
        const std::string credentials = !Credentials ? "" : Credentials->secure ? "Ssl" : "Insecure";
        return "AddressInfo { Credentials = " + credentials + ", Port = " + std::to_string(Port) + ", Host = " + Host +
               " }";
    }
};

}  // namespace saltpaw::Kestrov::Network::Integration
