#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "engine/app/PerApp.h"
#include "engine/device/Device.h"
#include "engine/device/StackTrace.h"
#include "engine/device/desktop/DesktopAds.h"
#include "engine/device/desktop/DesktopAttribution.h"
#include "engine/device/desktop/DesktopHandset.h"
#include "engine/device/desktop/DesktopNotifier.h"

namespace saltpaw {

AdNetwork& Device::Ads() {
    return PerApp<DesktopAds>();
}

Attribution& Device::Analytics() {
    return PerApp<DesktopAttribution>();
}

Notifier& Device::Notifications() {
    return PerApp<DesktopNotifier>();
}

Handset& Device::Phone() {
    return PerApp<DesktopHandset>();
}

std::string StackTrace() {
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int i = 1; lines && i < count; ++i) trace.append(lines[i]).push_back('\n');
    return trace;
}

}  // namespace saltpaw
