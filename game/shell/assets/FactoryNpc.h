#pragma once

#include <optional>

#include "framework/core/pool/Factory.h"

namespace saltpaw {

class NpcCleaner;
class NpcCustomer;
class NpcFisher;
class NpcServer;

/// The four pools of the restaurant's cats, made from the "Npc" container.
class FactoryNpc {
public:
    /// Throws when a template is missing.
    void Initialize(Transform& factoryManager);

    /// Null when the template is of another class.
    NpcCustomer* GetNpcCustomer();
    NpcServer* GetNpcServer();
    NpcCleaner* GetNpcCleaner();
    NpcFisher* GetNpcFisher();

private:
    std::optional<Factory> _npcCustomer;
    std::optional<Factory> _npcServer;
    std::optional<Factory> _npcCleaner;
    std::optional<Factory> _npcFisher;
};

}  // namespace saltpaw
