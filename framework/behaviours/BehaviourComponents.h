/*
 * Declares the single call that adds the behaviour components to a registry.
 */
#pragma once

namespace saltpaw {

class ComponentRegistry;

void RegisterBehaviourComponents(ComponentRegistry& registry);

}  // namespace saltpaw
