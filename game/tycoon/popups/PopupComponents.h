/*
 * Declares the registration call for the popup components.
 */
#pragma once

namespace saltpaw {

class ComponentRegistry;

void RegisterPopupComponents(ComponentRegistry& registry);

}  // namespace saltpaw
