#pragma once

#include <vector>

#include "engine/device/AdNetwork.h"

namespace saltpaw {

/// Ads that go through their whole life with nothing on the screen, before a viewer whose habits can be set.
class DesktopAds final : public AdNetwork {
public:
    static constexpr double kShowSeconds = 1;

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    std::string loadError;  ///< While set, loads fail with it.
    std::string showError;  ///< While set, ads fail to open with it.
    bool viewerWatches = true;
    bool viewerClicks = false;

    std::vector<std::string> requestedUnits;  ///< The unit of every ad asked for, in order.
};

}  // namespace saltpaw
