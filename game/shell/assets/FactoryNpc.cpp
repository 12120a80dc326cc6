#include "game/shell/assets/FactoryNpc.h"

#include "game/shell/assets/ResourceManager.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/staff/NpcCleaner.h"
#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/npc/staff/NpcServer.h"

namespace saltpaw {

namespace {

void InitializeFactory(std::optional<Factory>& pool, const std::string& key, Transform& factoryManager) {
    const NpcCat* source = ResourceManager::Instance().Npc.GetItem(key);
    if (!source) throw ContentError("the template " + key + " is missing");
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
    return dynamic_cast<NpcCustomer*>(&_npcCustomer.value().Get());
}

NpcServer* FactoryNpc::GetNpcServer() {
    return dynamic_cast<NpcServer*>(&_npcServer.value().Get());
}

NpcCleaner* FactoryNpc::GetNpcCleaner() {
    return dynamic_cast<NpcCleaner*>(&_npcCleaner.value().Get());
}

NpcFisher* FactoryNpc::GetNpcFisher() {
    return dynamic_cast<NpcFisher*>(&_npcFisher.value().Get());
}

}  // namespace saltpaw
