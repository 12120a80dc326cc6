/*
 * Declares the call that registers HUD component types.
 */
#pragma once

namespace saltpaw {

class ComponentRegistry;

void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace saltpaw
