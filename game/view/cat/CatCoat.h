#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Makes the one rig into any cat. The rig is put together from sprites such as "CatTail_Ginger" and "CatScarf_Teal";
/// when it is created, each gives way to its sibling in this coat's fur or dye.
///
///     CatCoat: {fur: Calico, cloth: Gold}
class CatCoat final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr std::string_view kRigFur = "Ginger";
    static constexpr std::string_view kRigCloth = "Teal";

    void OnCreate() override;

    std::string fur{kRigFur};      ///< An entry of "Fur.palette.yaml".
    std::string cloth{kRigCloth};  ///< An entry of "Cloth.palette.yaml".
};

}  // namespace saltpaw
