#pragma once

#include <string>

#include "backend/AddressInfo.h"

namespace saltpaw {
class Fields;
}

namespace saltpaw::KestrovFramework::BuildSetting {

enum class EDeploy { DEV, STAGE, SERVICE };
enum class EMarket { GOOGLE, APPLE };
enum class EProtocol { HTTP, HTTPS };

struct GameSystemServer {
    void Describe(Fields& fields);

    std::string server;
    int port = 0;
    EProtocol protocol = EProtocol::HTTP;
};

/// What kind of build this is, and where its backends are. The getters throw `ContentError` when the asset is missing.
class BuildSetting {
public:
    using AddressInfo = Kestrov::Network::Integration::AddressInfo;

    static constexpr const char* kAssetName = "BuildSetting";

    /// Null when the asset is missing.
    static BuildSetting* Instance();

    static EDeploy Deploy();
    static EMarket Market();
    static const std::string& ClientVersion();
    static const std::string& BuildNumber();
    static GameSystemServer DevGameSystemServer();
    static GameSystemServer StageGameSystemServer();
    static GameSystemServer ServiceGameSystemServer();
    static AddressInfo DevAddressInfo();
    static AddressInfo ServiceAddressInfo();

    /// The number of the patch that has been applied to this build; 0 for none.
    static int& IFixVersion();

    void SetDeploy(EDeploy deploy) { _deploy = deploy; }
    void SetMarket(EMarket market) { _market = market; }
    void SetClientVersion(std::string version) { _clientVersion = std::move(version); }
    void SetBuildNumber(std::string number) { _buildNumber = std::move(number); }

    void Describe(Fields& fields);

private:
    GameSystemServer _dev;
    GameSystemServer _stage;
    GameSystemServer _service;
    EDeploy _deploy = EDeploy::DEV;
    std::string _clientVersion;
    EMarket _market = EMarket::GOOGLE;
    std::string _buildNumber;
};

}  // namespace saltpaw::KestrovFramework::BuildSetting
