#pragma once

#include <functional>
#include <string>

namespace saltpaw::KestrovFramework::Ads {

/// Keeps one kind of ad ready to show.
class AdContainer {
public:
    using Callback = std::function<void(bool isWatched)>;

    AdContainer() = default;
    AdContainer(const AdContainer&) = delete;
    AdContainer& operator=(const AdContainer&) = delete;
    virtual ~AdContainer() = default;

    /// With ads on and no unit id, the container stays not set up.
    void Initialize(bool isAdsRemoved) {
        _isAdsRemoved = isAdsRemoved;
        if (!isAdsRemoved) {
            if (UnitId().empty()) return;
            Prepare();
        }
        _isInited = true;
    }

    virtual void Show(Callback inCallback) = 0;
    virtual const std::string& UnitId() const = 0;

    void SetAdsRemoved(bool value) { _isAdsRemoved = value; }

protected:
    /// Drops the ad that it has, and gets a new one.
    virtual void Prepare() = 0;

    bool _isInited = false;
    bool _isAdsRemoved = false;
};

}  // namespace saltpaw::KestrovFramework::Ads
