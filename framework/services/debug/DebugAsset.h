#pragma once

#include <vector>

namespace saltpaw {
class Fields;
}

namespace saltpaw::KestrovFramework::Debug {

/// The levels at which each kind of build writes the framework's log.
class DebugAsset {
public:
    enum class ELogLevel { LOG, WARNING, ERROR };

    static constexpr const char* kAssetName = "Debug";

    /// Null when the asset is missing.
    static const DebugAsset* Instance();

    /// Every level is allowed while this asset or the build settings are missing. Throws `std::invalid_argument` for a
    /// build kind that has no list.
    static bool IsValidLogLevel(ELogLevel logLevel);

    void Describe(Fields& fields);

private:
    const std::vector<ELogLevel>& LevelsOfThisBuild() const;

    std::vector<ELogLevel> _devLogLevels;
    std::vector<ELogLevel> _stageLogLevels;
    std::vector<ELogLevel> _serviceLogLevels;
};

}  // namespace saltpaw::KestrovFramework::Debug
