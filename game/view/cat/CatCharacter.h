#pragma once

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class Animator;
class CatFacialExpression;
class SpriteRenderer;

/// The body that every cat wears, with its costume slots. A costume stays until another is put on or the body goes
/// back to its pool; the helmet is the player's own affair.
class CatCharacter final : public RecycleObject {
public:
    void Describe(Fields& fields) override;

    /// Finds the six slots by name. Throws `ContentError` when the body lacks one.
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    /// A fisher's hat, or else the uniform.
    void WearCostume(bool isFisher);
    /// The uniform and the broom.
    void WearCostumeCleaner();

    SpriteRenderer& Helmat() const { return *_helmat; }
    SpriteRenderer& Prop() const { return *_prop; }

    Ref<Animator> animator;
    Ref<CatFacialExpression> catFacialExpression;

private:
    SpriteRenderer& FindSlot(std::string_view name) const;
    void Dress(bool hasHat, bool hasUniform);

    Ref<SpriteRenderer> _helmat;
    Ref<SpriteRenderer> _frontHatAccessory;
    Ref<SpriteRenderer> _frontNeckAcc;
    Ref<SpriteRenderer> _frontBodyClothes;
    Ref<SpriteRenderer> _backBodyClothes;
    Ref<SpriteRenderer> _prop;
};

}  // namespace saltpaw
