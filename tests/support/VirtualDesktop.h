#pragma once

#include <sys/types.h>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TestData.h"

namespace saltpaw {

/// Hides the user's desktop from a test, and gives it back afterwards. It can put a virtual one in its place.
class VirtualDesktop {
public:
    VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    /// Starts a display of 800 x 600, for this process and its children. Throws if it cannot.
    void Start();

    /// The bytes of what the display shows now, four to a pixel, after a short header.
    std::string Capture() const;

private:
    TempFolder _frames;
    std::vector<std::pair<const char*, std::string>> _hidden;
    std::FILE* _server = nullptr;
    pid_t _serverId = 0;
};

}  // namespace saltpaw
