/*
 * Swaps the sprites of a cat's parts by name, once, when the object is created; parts whose names
 * end in neither rig colour stay as they are.
 */
#include "game/view/cat/CatCoat.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace saltpaw {

void CatCoat::Describe(Fields& fields) {
    fields("fur", fur);
    fields("cloth", cloth);
    // The names are checked only while loading, with one sprite standing for each whole set.
    if (!fields.IsLoading()) return;
    fields.Check(Catalogue::Find<Sprite>("CatHead_" + fur), "fur", "there is no such fur");
    fields.Check(Catalogue::Find<Sprite>("CatScarf_" + cloth), "cloth", "there is no such cloth");
}

void CatCoat::OnCreate() {
    Object().ForEachInChildren<SpriteRenderer>(Search::All, [this](SpriteRenderer& part) {
        if (!part.sprite) return;
        const std::string& name = part.sprite->Name();
        // Keeps the name up to and including its last underscore: "CatTail_Ginger" gives
        // "CatTail_", which with the fur "Calico" becomes "CatTail_Calico".
        const std::string stem = name.substr(0, name.rfind('_') + 1);
        if (name.ends_with(kRigFur)) part.sprite = &Catalogue::Get<Sprite>(stem + fur);
        if (name.ends_with(kRigCloth)) part.sprite = &Catalogue::Get<Sprite>(stem + cloth);
    });
}

}  // namespace saltpaw
