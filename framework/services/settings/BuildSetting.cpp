/*
 * Serves build facts and backend addresses from the app's cached copy of the settings. The getters
 * go through Settings, which throws without the asset, while Instance returns null instead. Both
 * reach the same copy, so a change made through Instance's setters shows in later getter calls.
 */
#include "framework/services/settings/BuildSetting.h"

#include "framework/services/settings/CachedSettings.h"

namespace saltpaw::KestrovFramework::BuildSetting {
namespace {

using Kestrov::Network::Integration::ChannelCredentials;

// A type of its own gives the patch number its own PerApp slot, apart from the settings asset.
struct Patch {
    int version = 0;
};

const BuildSetting& Settings() {
    return CachedSettings<BuildSetting>();
}

BuildSetting::AddressInfo AddressOf(const GameSystemServer& server) {
    // The protocol picks the credentials and appears nowhere else in the result: HTTPS gives SSL,
    // and any other value a plain connection.
    const bool isSecure = server.protocol == EProtocol::HTTPS;
    return {.Credentials = isSecure ? ChannelCredentials::SecureSsl() : ChannelCredentials::Insecure(),
            .Port = server.port,
            .Host = server.server};
}

}  // namespace

void GameSystemServer::Describe(Fields& fields) {
    fields("server", server);
    fields("port", port);
    fields("protocol", protocol);
}

void BuildSetting::Describe(Fields& fields) {
    fields("_dev", _dev);
    fields("_stage", _stage);
    fields("_service", _service);
    fields("_deploy", _deploy);
    fields("_clientVersion", _clientVersion);
    fields("_market", _market);
    fields("_buildNumber", _buildNumber);
}

BuildSetting* BuildSetting::Instance() {
    return FindCachedSettings<BuildSetting>();
}

EDeploy BuildSetting::Deploy() {
    return Settings()._deploy;
}

EMarket BuildSetting::Market() {
    return Settings()._market;
}

// The reference points into the cached copy, so SetClientVersion changes the text behind it; copy
// it to keep the old one.
const std::string& BuildSetting::ClientVersion() {
    return Settings()._clientVersion;
}

const std::string& BuildSetting::BuildNumber() {
    return Settings()._buildNumber;
}

GameSystemServer BuildSetting::DevGameSystemServer() {
    return Settings()._dev;
}

GameSystemServer BuildSetting::StageGameSystemServer() {
    return Settings()._stage;
}

GameSystemServer BuildSetting::ServiceGameSystemServer() {
    return Settings()._service;
}

BuildSetting::AddressInfo BuildSetting::DevAddressInfo() {
    return AddressOf(Settings()._dev);
}

BuildSetting::AddressInfo BuildSetting::ServiceAddressInfo() {
    return AddressOf(Settings()._service);
}

// Callers set the number through this reference. It does not go through Settings, so it works
// without the asset.
int& BuildSetting::IFixVersion() {
    return PerApp<Patch>().version;
}

}  // namespace saltpaw::KestrovFramework::BuildSetting
