#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace saltpaw {

/// Marks a scope that only calls into the system's drivers. They keep a few blocks of memory for good, which the leak
/// checker would otherwise take for lost once a driver is unloaded.
struct [[maybe_unused]] DriverCall {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace saltpaw
