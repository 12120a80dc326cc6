#include "game/view/markers/FloatingText.h"

#include "engine/assets/Fields.h"
#include "engine/render/text/WorldText.h"

namespace saltpaw {

void FloatingText::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("tmp", tmp);
}

void FloatingText::Show(std::string_view text, Vec3 position) {
    tmp->SetText(text);
    GetTransform().SetPosition(position);
}

}  // namespace saltpaw
