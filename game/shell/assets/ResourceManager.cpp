/*
 * Starts the loading of all the unpooled content and returns a single task, which is done once the
 * eight containers are.
 */
#include "game/shell/assets/ResourceManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/ui/BaseUI.h"
#include "game/player/PlayerController.h"
#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw {

Task<> ResourceManager::Initialize() {
    return WhenAll(Datatable.Initialize(), UI.Initialize(), Player.Initialize(), Image.Initialize(), _so.Initialize(),
                   Npc.Initialize(), Bgm.Initialize(), Sfx.Initialize());
}

}  // namespace saltpaw
