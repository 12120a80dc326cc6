#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace saltpaw {

/// Values for analytics events, read from the save each time.
class NerimarAnalyticsManager : public Singleton<NerimarAnalyticsManager> {
public:
    void Initialize() {}

    int LastTutorialStep() const;
    int DivingCount() const;
    int DieCount() const;
    int LastUnlockStructureId() const;

    /// Every stat and staff level, as four digits of id and two of level, by ascending id.
    std::string UpgradeState() const;
};

}  // namespace saltpaw
