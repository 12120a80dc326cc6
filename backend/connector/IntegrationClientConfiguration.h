#pragma once

#include <string>

#include "backend/AddressInfo.h"
#include "engine/assets/Fields.h"

namespace saltpaw::Kestrov::Network::Integration {

/// A settings record that names the development backend. Read it with LoadSettings.
struct IntegrationClientConfiguration {
    void Describe(Fields& fields) {
        fields("GameSystemServer", GameSystemServer);
        fields("DevPort", DevPort);
        fields("ProjectCode", ProjectCode);
    }

    AddressInfo GetAddressInfo() const {
        return {.Credentials = ChannelCredentials::SecureSsl(), .Port = DevPort, .Host = GameSystemServer};
    }

    std::string GameSystemServer = "system.dev.saltpaw.invalid";
    int DevPort = IntegrationServerConstant::GAME_SYSTEM_PORT;
    std::string ProjectCode;  ///< For the game to pass to the connector's operations.
};

}  // namespace saltpaw::Kestrov::Network::Integration
