/*
 * Simulates the phone from the process environment and plain fields. The constructor takes the
 * language from the locale variables, permissions are granted through the main dispatcher, and
 * vibrations are only counted and remembered.
 */
#include "engine/device/desktop/DesktopHandset.h"

#include <cstdlib>

#include "engine/app/Dispatcher.h"

namespace saltpaw {

Language LanguageOfLocale(std::string_view locale) {
    using enum Language;
    // The order matters, since the first row that matches wins. With "zh" on top, "zh_CN" would
    // match it by language alone and never reach its own row.
    constexpr std::pair<std::string_view, Language> kLocales[] = {{"zh_CN", ChineseSimplified},
                                                                  {"zh_SG", ChineseSimplified},
                                                                  {"zh_TW", ChineseTraditional},
                                                                  {"zh_HK", ChineseTraditional},
                                                                  {"zh", Chinese},
                                                                  {"en", English},
                                                                  {"fr", French},
                                                                  {"de", German},
                                                                  {"it", Italian},
                                                                  {"ja", Japanese},
                                                                  {"ko", Korean},
                                                                  {"pt", Portuguese},
                                                                  {"ru", Russian},
                                                                  {"es", Spanish},
                                                                  {"th", Thai},
                                                                  {"vi", Vietnamese}};
    // Cuts off the encoding and the modifier, then the country: "pt_BR.UTF-8" gives "pt_BR" and
    // "pt", and the second finds Portuguese. Without a separator the whole text is kept.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    for (const auto& [name, language] : kLocales) {
        if (name == withCountry || name == alone) return language;
    }
    return Other;
}

DesktopHandset::DesktopHandset() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides, even when its locale is unknown
        // and gives `Other`. If none is set, the default of the field stays.
        if (const char* locale = std::getenv(variable); locale && *locale) {
            language = LanguageOfLocale(locale);
            break;
        }
    }
}

void DesktopHandset::RequestPermission(const std::string& permission) {
    // The grant is posted, so `HasPermission` still answers as before right after the request.
    if (grantsPermissions) Dispatcher::Main().Post([this, permission] { _granted.insert(permission); });
}

void DesktopHandset::Vibrate(int milliseconds, int amplitude) {
    ++vibrationCount;
    lastVibration = {milliseconds, amplitude};
}

}  // namespace saltpaw
