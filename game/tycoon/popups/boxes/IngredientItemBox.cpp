/*
 * Shows an ingredient's sprite beside an amount that the caller has already turned into text, so
 * that a cell can also be shown without a number.
 */
#include "game/tycoon/popups/boxes/IngredientItemBox.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void IngredientItemBox::Describe(Fields& fields) {
    fields("icon", icon);
    fields("requireAmount", requireAmount);
}

void IngredientItemBox::Initialize() const {
    // A missing part is only reported, and the box stays in use.
    if (!icon || !requireAmount) Log::Error("An IngredientItemBox needs both icon and requireAmount");
}

void IngredientItemBox::UpdateBox(std::string_view spriteName, std::string_view amount) {
    SafeSprite(icon, ResourceManager::Instance().Image.GetItem(spriteName));
    SafeText(requireAmount, amount);
    SetEnable(true);
}

}  // namespace saltpaw
