#pragma once

#include <set>

#include "engine/device/Handset.h"

namespace saltpaw {

/// The language of a locale such as "pt_BR.UTF-8".
Language LanguageOfLocale(std::string_view locale);

/// A recent phone with no SIM, in the user's language, whose owner says yes. Each of these can be set.
class DesktopHandset final : public Handset {
public:
    struct Vibration {
        int milliseconds = 0;
        int amplitude = 0;
    };

    DesktopHandset();

    std::string OperatingSystem() const override { return operatingSystem; }
    Language SystemLanguage() const override { return language; }
    std::optional<std::string> SimCountry() const override { return simCountry; }
    bool HasPermission(const std::string& permission) const override { return _granted.contains(permission); }
    void RequestPermission(const std::string& permission) override;
    void Vibrate(int milliseconds, int amplitude) override;

    std::string operatingSystem = "Desktop / API-33";
    Language language = Language::English;
    std::optional<std::string> simCountry = kNoSimCountry;
    bool grantsPermissions = true;

    int vibrationCount = 0;
    Vibration lastVibration;

private:
    std::set<std::string> _granted;
};

}  // namespace saltpaw
