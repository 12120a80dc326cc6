#include "game/view/Effects.h"

#include "game/shell/assets/FactoryManager.h"
#include "game/view/markers/FloatingText.h"

namespace saltpaw {

FXController* PlayEffect(std::string_view key, Vec3 position, Transform* parent) {
    FXController* effect = Pools().FXController.GetObject(key);
    if (!effect) return nullptr;
    if (parent) {
        effect->Play(parent, position);
    } else {
        effect->Play(position);
    }
    return effect;
}

void ShowFloatingText(std::string_view key, std::string_view text, Vec3 position) {
    if (FloatingText* floating = Pools().FloatingText.GetObject(key)) floating->Show(text, position);
}

}  // namespace saltpaw
