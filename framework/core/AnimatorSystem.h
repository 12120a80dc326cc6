#pragma once

#include <span>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Names.h"
#include "engine/core/OrderedMap.h"

namespace saltpaw {

/// Names the parameters of an animator by the values of an enum, which are spelled like them. Without an animator every
/// call does nothing. Using a value that was left out of the map throws `std::out_of_range`.
template <class TEnum>
class AnimatorSystem {
public:
    struct AnimationMapInfo {
        TEnum customEnum;
        int hash;
    };

    explicit AnimatorSystem(Animator* animator = nullptr) : _animator(animator) {
        for (const Enumerator& known : Enumerators<TEnum>()) Map(static_cast<TEnum>(known.value));
    }
    /// Maps only these values.
    AnimatorSystem(Animator* animator, std::span<const TEnum> customEnums) : _animator(animator) {
        for (const TEnum value : customEnums) Map(value);
    }

    static AnimationMapInfo GetAnimationMapInfo(TEnum value) { return {value, Animator::ParameterId(EnumName(value))}; }

    void UpdateAnimator(Animator* animator) { _animator = animator; }

    void SetTrigger(TEnum parameter) {
        if (_animator) _animator->SetTrigger(IdOf(parameter));
    }
    void ResetTrigger(TEnum parameter) {
        if (_animator) _animator->ResetTrigger(IdOf(parameter));
    }
    void SetBool(TEnum parameter, bool value) {
        if (_animator) _animator->SetBool(IdOf(parameter), value);
    }
    void SetFloat(TEnum parameter, float value) {
        if (_animator) _animator->SetFloat(IdOf(parameter), value);
    }
    void SetInteger(TEnum parameter, int value) {
        if (_animator) _animator->SetInteger(IdOf(parameter), value);
    }
    bool GetBool(TEnum parameter) const { return _animator && _animator->GetBool(IdOf(parameter)); }

    void AllResetTrigger() {
        for (const auto& entry : _animationMap) ResetTrigger(entry.first);
    }

private:
    void Map(TEnum value) { _animationMap[value] = GetAnimationMapInfo(value).hash; }

    int IdOf(TEnum parameter) const {
        if (const int* id = _animationMap.Find(parameter)) return *id;
        throw std::out_of_range("the animator parameter " + EnumName(parameter) + " is not mapped");
    }

    Ref<Animator> _animator;
    OrderedMap<TEnum, int> _animationMap;
};

}  // namespace saltpaw
