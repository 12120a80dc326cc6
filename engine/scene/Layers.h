#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/PerApp.h"

namespace saltpaw {

/// Names the layers that objects lie on, and decides whose triggers meet. Layer 0 is "Default". The settings file
/// "Layers" adds the others, and lists the pairs that never meet:
///
///     names: [Player, Enemy]
///     apart: [[Enemy, Enemy]]
class Layers {
public:
    static constexpr int kMost = 32;

    static const Layers& Current() { return PerApp<Layers>(); }

    Layers();

    /// -1 when there is no such layer.
    int IndexOf(std::string_view name) const;

    /// One bit for each layer that this one meets.
    std::uint32_t MeetsMask(int layer) const { return _meets.at(static_cast<std::size_t>(layer)); }

private:
    std::vector<std::string> _names{"Default"};
    std::array<std::uint32_t, kMost> _meets;
};

}  // namespace saltpaw
