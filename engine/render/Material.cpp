/*
 * Turns names into property ids, supplies defaults for unset values and reads a material from its
 * data.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

PropertyId PropertyToId(std::string_view name) {
    if (name == "_Color") return PropertyId::Tint;
    if (name == "_EmissionColor") return PropertyId::EmissionColor;
    if (name == "_MultiplyColor") return PropertyId::MultiplyColor;
    if (name == "_Arc2") return PropertyId::Arc;
    return PropertyId::None;
}

Color MaterialBlock::GetColor(PropertyId id) const {
    if (Has(id)) return *_values[static_cast<int>(id)];
    // Single numbers live in the red channel, and 360 degrees is the full circle, which hides
    // nothing.
    if (id == PropertyId::Arc) return {.r = 360};
    return id == PropertyId::EmissionColor ? Color::Black() : Color::White();
}

Material Material::FromData(const DataNode& node) {
    Material material;
    Fields fields(node, nullptr);
    for (const auto& [name, id] : {std::pair("tint", PropertyId::Tint),
                                   {"emission", PropertyId::EmissionColor},
                                   {"multiply", PropertyId::MultiplyColor}}) {
        Color color = material.GetColor(id);
        fields(name, color);
        // Set even when it is still the default, so a material from data has all three colours,
        // but an arc only if one was given.
        material.SetColor(id, color);
    }
    if (const DataNode* arc = fields.Take("arc")) material.SetFloat(PropertyId::Arc, arc->Float());
    fields.RejectUnknownKeys();
    return material;
}

}  // namespace saltpaw
