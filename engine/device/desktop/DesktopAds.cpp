/*
 * Plays the part of an ad network without one: loads and failures are decided by the public fields
 * of `DesktopAds`, which its ads and banners hold by reference, so it must outlive them. Load
 * results go through the main dispatcher, and a shown ad reports its events from a coroutine.
 */
#include "engine/device/desktop/DesktopAds.h"

#include "engine/app/Dispatcher.h"
#include "engine/core/Names.h"
#include "engine/tasks/Task.h"

namespace saltpaw {
namespace {

class DesktopAd final : public FullScreenAd {
public:
    DesktopAd(const DesktopAds& network, AdFormat format) : _network(network), _format(format) {}

    std::string ResponseInfo() const override { return "desktop stand-in (" + EnumName(_format) + ")"; }
    bool CanShow() const override { return !_isShown; }

    void Show() override {
        // The flag is set even if the show then fails, so an ad gets one attempt. `showError` is
        // copied here, so changing it later does not affect this run.
        const std::string error = std::exchange(_isShown, true) ? "the ad has been shown already" : _network.showError;
        Run(this, _network, error).Forget();
    }

private:
    // Any handler may destroy the ad.
    static Task<> Run(Ref<DesktopAd> ad, const DesktopAds& network, std::string error) {
        co_await NextFrame();
        if (!error.empty()) {
            if (ad) ad->failed(error);
            co_return;
        }
        if (ad) ad->opened();
        if (ad) ad->impressionRecorded();
        co_await UnscaledDelay(DesktopAds::kShowSeconds);
        // The viewer's habits are read after the delay, so they can still be changed while the ad
        // is open.
        if (ad && network.viewerClicks) ad->clicked();
        if (ad && network.viewerWatches) ad->paid(0, "USD");
        if (ad) ad->closed();
    }

    const DesktopAds& _network;
    AdFormat _format;
    bool _isShown = false;
};

class DesktopBanner final : public BannerView {
public:
    DesktopBanner(DesktopAds& network, std::string unitId) : _network(network), _unitId(std::move(unitId)) {}

    void LoadAd() override { _network.requestedUnits.push_back(_unitId); }

private:
    DesktopAds& _network;
    std::string _unitId;
};

}  // namespace

void DesktopAds::Initialize(std::function<void()> done) {
    Dispatcher::Main().Post(std::move(done));
}

void DesktopAds::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    requestedUnits.push_back(unitId);
    Dispatcher::Main().Post([this, format, done = std::move(done)] {
        // `loadError` is read when the posted call runs, not when `Load` is called.
        done(loadError.empty() ? std::make_unique<DesktopAd>(*this, format) : nullptr, loadError);
    });
}

std::unique_ptr<BannerView> DesktopAds::CreateBanner(const std::string& unitId) {
    return std::make_unique<DesktopBanner>(*this, unitId);
}

}  // namespace saltpaw
