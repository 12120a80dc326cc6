#pragma once

namespace saltpaw {

class ComponentRegistry;

/// Makes the framework's components known to templates.
void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace saltpaw
