/*
 * Filters log levels by taking the list that belongs to the build's deploy kind and looking the
 * level up in it.
 */
#include "framework/services/debug/DebugAsset.h"

#include <algorithm>
#include <stdexcept>

#include "framework/services/settings/BuildSetting.h"
#include "framework/services/settings/CachedSettings.h"

namespace saltpaw::KestrovFramework::Debug {

using BuildSetting::EDeploy;
using Build = BuildSetting::BuildSetting;

const DebugAsset* DebugAsset::Instance() {
    return FindCachedSettings<DebugAsset>();
}

bool DebugAsset::IsValidLogLevel(ELogLevel logLevel) {
    const DebugAsset* asset = Instance();
    // The build settings are checked before LevelsOfThisBuild runs, because Build::Deploy throws
    // when they are missing.
    if (!asset || !Build::Instance()) return true;
    // An empty list counts 0 for every level and so silences that kind of build, while a repeated
    // level changes nothing.
    return std::ranges::count(asset->LevelsOfThisBuild(), logLevel) > 0;
}

const std::vector<DebugAsset::ELogLevel>& DebugAsset::LevelsOfThisBuild() const {
    switch (Build::Deploy()) {
        case EDeploy::DEV: return _devLogLevels;
        case EDeploy::STAGE: return _stageLogLevels;
        case EDeploy::SERVICE: return _serviceLogLevels;
    }
    throw std::invalid_argument("no log levels for the build kind " + EnumName(Build::Deploy()));
}

void DebugAsset::Describe(Fields& fields) {
    fields("_devLogLevels", _devLogLevels);
    fields("_stageLogLevels", _stageLogLevels);
    fields("_serviceLogLevels", _serviceLogLevels);
}

}  // namespace saltpaw::KestrovFramework::Debug
