#pragma once

#include <string_view>

namespace saltpaw {

/// The program's version, such as "1.0.0", as the build gives it.
std::string_view AppVersion();

}  // namespace saltpaw
