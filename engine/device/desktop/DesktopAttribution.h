/*
 * Files a copy of each event under its service, in the order sent: `Adjust` has its own list, and
 * any other service falls to `airbridgeEvents`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/device/Attribution.h"

namespace saltpaw {

/// Keeps the events. Nothing leaves the machine.
class DesktopAttribution final : public Attribution {
public:
    void Send(AttributionService service, std::string_view event) override {
        (service == AttributionService::Adjust ? adjustEvents : airbridgeEvents).emplace_back(event);
    }

    std::vector<std::string> adjustEvents;
    std::vector<std::string> airbridgeEvents;
};

}  // namespace saltpaw
