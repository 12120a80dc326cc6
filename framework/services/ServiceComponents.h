/*
 * Declares the call that adds the service components to a registry.
 */
#pragma once

namespace saltpaw {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace saltpaw
