#pragma once

#include <map>
#include <string>

#include "engine/app/PerApp.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace saltpaw {

/// The components that templates can name. Each folder of code has one function that adds its own.
class ComponentRegistry {
public:
    static ComponentRegistry& Current() { return PerApp<ComponentRegistry>(); }

    /// Each under its class name, without namespaces.
    template <class... Components>
    void Add() {
        (Add(TypeName<Components>(), &MakeComponent<Components>), ...);
    }

    void Add(const std::string& name, Component::Maker make) { _makers.insert_or_assign(name, make); }

    Component::Maker Find(std::string_view name) const {
        const auto found = _makers.find(name);
        return found == _makers.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Component::Maker, std::less<>> _makers;
};

}  // namespace saltpaw
