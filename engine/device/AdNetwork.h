#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace saltpaw {

enum class AdFormat { Rewarded, Interstitial };

/// A loaded ad that covers the screen. It can be shown once, and raises nothing after it is destroyed.
class FullScreenAd : public Tracked {
public:
    virtual std::string ResponseInfo() const = 0;
    virtual bool CanShow() const = 0;
    /// Ends in `closed` or in `failed`.
    virtual void Show() = 0;

    Event<> opened;
    Event<> impressionRecorded;
    Event<std::int64_t, const std::string&> paid;  ///< Millionths of the currency, and its code.
    Event<> clicked;
    Event<> closed;
    Event<const std::string&> failed;
};

/// A strip across the bottom of the screen, as high as suits the screen's width. It is empty until an ad is loaded.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
};

/// Every answer and event comes on the main thread, in a later frame than the call.
class AdNetwork {
public:
    /// Gets the ad, or null and the reason.
    using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd>, const std::string& error)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
};

}  // namespace saltpaw
