#pragma once

#include <optional>
#include <string>

namespace saltpaw {

enum class Language {
    Other,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

/// The phone itself.
class Handset {
public:
    static constexpr const char* kNoSimCountry = "--";

    virtual ~Handset() = default;

    /// Such as "Android OS 13 / API-33".
    virtual std::string OperatingSystem() const = 0;
    virtual Language SystemLanguage() const = 0;
    /// As the SIM gives it, or `kNoSimCountry`. None when the SIM cannot be asked.
    virtual std::optional<std::string> SimCountry() const = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Asks the user, and returns before the answer.
    virtual void RequestPermission(const std::string& permission) = 0;

    /// `amplitude` runs from 1 to 255.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
};

}  // namespace saltpaw
