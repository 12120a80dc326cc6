#pragma once

#include <string>

namespace saltpaw {

/// The calls that led here on this thread, one a line and the innermost first.
std::string StackTrace();

}  // namespace saltpaw
