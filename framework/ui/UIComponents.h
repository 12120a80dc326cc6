#pragma once

namespace saltpaw {

class ComponentRegistry;

/// Makes the components of the framework's interface kit known to templates.
void RegisterUIKitComponents(ComponentRegistry& registry);

}  // namespace saltpaw
