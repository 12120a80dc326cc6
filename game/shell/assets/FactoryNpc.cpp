/*
 * Builds one pool for each kind of restaurant cat from the templates that ResourceManager has
 * loaded, and hands out cats cast to their own class. Initialize must run before the getters,
 * which read the pools through `value()` and throw while a pool is still empty.
 */
#include "game/shell/assets/FactoryNpc.h"

#include "game/shell/assets/FactoryManager.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/staff/NpcCleaner.h"
#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/npc/staff/NpcServer.h"

namespace saltpaw {

namespace {

void InitializeFactory(std::optional<Factory>& pool, const std::string& key, Transform& factoryManager) {
    const NpcCat* source = ResourceManager::Instance().Npc.GetItem(key);
    // Checked first because the template is dereferenced below for its pool size and its dynamic
    // flag.
    if (!source) throw ContentError("the template " + key + " is missing");
    // Builds the pool in place; running this again would destroy the former pool first.
    pool.emplace(*source, source->PoolSize(), factoryManager, source->UseDynamicPool());
}

}  // namespace

void FactoryNpc::Initialize(Transform& factoryManager) {
    InitializeFactory(_npcCustomer, "NpcCustomer", factoryManager);
    InitializeFactory(_npcServer, "NpcServer", factoryManager);
    InitializeFactory(_npcCleaner, "NpcCleaner", factoryManager);
    InitializeFactory(_npcFisher, "NpcFisher", factoryManager);
}

NpcCustomer* FactoryNpc::GetNpcCustomer() {
    // A cat of another class is restored to the pool by TakeAs, and the caller gets null.
    return TakeAs<NpcCustomer>(&_npcCustomer.value().Get());
}

NpcServer* FactoryNpc::GetNpcServer() {
    return TakeAs<NpcServer>(&_npcServer.value().Get());
}

NpcCleaner* FactoryNpc::GetNpcCleaner() {
    return TakeAs<NpcCleaner>(&_npcCleaner.value().Get());
}

NpcFisher* FactoryNpc::GetNpcFisher() {
    return TakeAs<NpcFisher>(&_npcFisher.value().Get());
}

}  // namespace saltpaw
