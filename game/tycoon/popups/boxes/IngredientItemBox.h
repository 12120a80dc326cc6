#pragma once

#include <string_view>
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Image;
class Text;

/// One ingredient of a recipe, and how many of it a portion takes.
class IngredientItemBox final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Logs an error if its template lacks the icon or the label.
    void Initialize() const;

    /// Shows it.
    void UpdateBox(std::string_view spriteName, std::string_view amount);
    void SetEnable(bool value) { Object().SetActive(value); }

private:
    Ref<Image> icon;
    Ref<Text> requireAmount;
};

}  // namespace saltpaw
