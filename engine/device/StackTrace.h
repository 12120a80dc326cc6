#pragma once

#include <span>
#include <string>
#include <vector>

namespace saltpaw {

/// The return addresses of the calls that led to the caller of `CallStack`, innermost first, leaving out `skip` more of
/// the innermost. Cheap enough to take whenever something goes wrong; `DescribeCalls` spells them out later.
std::vector<void*> CallStack(int skip = 0);

/// One line for each call, innermost first.
std::string DescribeCalls(std::span<void* const> calls);

/// The calls that led here on this thread, one a line and the innermost first.
std::string StackTrace();

}  // namespace saltpaw
