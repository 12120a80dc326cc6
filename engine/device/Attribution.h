#pragma once

#include <string_view>

namespace saltpaw {

enum class AttributionService { Adjust, Airbridge };

/// Reports events to the attribution services, without waiting for an answer.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Adjust knows an event by its token, Airbridge by its category.
    virtual void Send(AttributionService service, std::string_view event) = 0;
};

}  // namespace saltpaw
