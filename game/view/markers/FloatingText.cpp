/*
 * Sets the words and the place of a pooled world text; SetText alone leaves the position as it is.
 */
#include "game/view/markers/FloatingText.h"

#include "engine/assets/Fields.h"
#include "engine/render/text/WorldText.h"

namespace saltpaw {

void FloatingText::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("tmp", tmp);
}

void FloatingText::Show(std::string_view text, Vec3 position) {
    SetText(text);
    GetTransform().SetPosition(position);
}

void FloatingText::SetText(std::string_view text) {
    tmp->SetText(text);
}

}  // namespace saltpaw
