#include <execinfo.h>

#include <algorithm>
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

[[gnu::noinline]] std::vector<void*> CallStack(int skip) {
    std::array<void*, 48> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The calls begin where this one returns to. A sanitizer's wrapper of `backtrace` adds frames of its own above
    // that, so the place is found by its address rather than counted.
    const void* const caller = __builtin_return_address(0);
    int start = 0;
    while (start < count && frames[start] != caller) ++start;
    if (start == count) start = std::min(count, 1);
    const int first = std::min(count, start + std::max(skip, 0));
    return std::vector<void*>(frames.begin() + first, frames.begin() + count);
}

std::string DescribeCalls(std::span<void* const> calls) {
    if (calls.empty()) return {};
    const std::unique_ptr<char*[], void (*)(void*)> lines(
        backtrace_symbols(calls.data(), static_cast<int>(calls.size())), std::free);
    std::string trace;
    for (std::size_t i = 0; lines && i < calls.size(); ++i) trace.append(lines[i]).push_back('\n');
    return trace;
}

[[gnu::noinline]] std::string StackTrace() {
    return DescribeCalls(CallStack(1));
}

}  // namespace saltpaw
