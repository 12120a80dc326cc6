/*
 * Gives static access to a few project names held in one settings asset. Each getter goes through
 * Settings, which loads the asset on first use and afterwards returns the app's cached copy.
 */
#pragma once

#include <string>

#include "framework/services/settings/CachedSettings.h"

namespace saltpaw::KestrovFramework::Common {

/// The project's names at the services that the framework talks to.
class KestrovFrameworkConfig {
public:
    static constexpr const char* kAssetName = "KestrovFrameworkConfig";

    // Like the getters below, this returns a reference into the cached copy and throws
    // ContentError when the asset is missing.
    static const std::string& ProjectCode() { return Settings()._projectCode; }
    static const std::string& GPGSSignInWebClientID() { return Settings()._gpgsSignInWebClientID; }
    static const std::string& NotificationChannelID() { return Settings()._notificationChannelID; }
    static const std::string& UIAutoGeneratorNamespace() { return Settings()._uiAutoGeneratorNamespace; }

    // A new name needs a member, a line here to fill it from the asset, and a getter.
    void Describe(Fields& fields) {
        fields("_projectCode", _projectCode);
        fields("_gpgsSignInWebClientID", _gpgsSignInWebClientID);
        fields("_notificationChannelID", _notificationChannelID);
        fields("_uiAutoGeneratorNamespace", _uiAutoGeneratorNamespace);
    }

private:
    static const KestrovFrameworkConfig& Settings() { return CachedSettings<KestrovFrameworkConfig>(); }

    std::string _projectCode;
    std::string _gpgsSignInWebClientID;
    std::string _notificationChannelID;
    std::string _uiAutoGeneratorNamespace;
};

}  // namespace saltpaw::KestrovFramework::Common
