/*
 * Blends each sprite's emission and multiply colours between those of its material and shared
 * targets. InitializeByOnce has to run first: it resolves the property ids, reads the starting
 * colours and sets the owner that the tween is bound to. The tween then feeds a strength to
 * _DoColorEffect, which queues edits that reach the sprites in MaterialBlockManager's late pass.
 */
#include "game/view/flash/ColorEffectSystem.h"

#include "engine/assets/Fields.h"
#include "game/view/flash/MaterialBlockManager.h"

namespace saltpaw {

void ColorEffectSystem::Describe(Fields& fields) {
    fields("emissionColorName", emissionColorName);
    fields("multiplyColorName", multiplyColorName);
    fields("targetEmissionColor", targetEmissionColor);
    fields("targetMultiplyColor", targetMultiplyColor);
    fields("twinkleDuration", twinkleDuration);
    fields("twinkleCount", twinkleCount);
}

void ColorEffectSystem::InitializeByOnce(Component& owner, const Transform& model) {
    _owner = owner;
    _emissionColorPropertyId = PropertyToId(emissionColorName);
    _multiplyColorPropertyId = PropertyToId(multiplyColorName);
    model.Object().ForEachInChildren<SpriteRenderer>(Search::All, [this](SpriteRenderer& renderer) {
        _effectDatas.push_back({renderer, renderer.material.GetColor(_emissionColorPropertyId),
                                renderer.material.GetColor(_multiplyColorPropertyId)});
    });
}

void ColorEffectSystem::DoColorEffect() {
    _handle.Complete();
    _handle = Tween::Value(0.0f, 1.0f, twinkleDuration, [this](float strength) { _DoColorEffect(strength); })
                  .SetLoops(2 * twinkleCount, LoopType::Yoyo)
                  .BindTo(*_owner)
                  .OnComplete({this, &ColorEffectSystem::SetOriginColor});
}

void ColorEffectSystem::StopAllColorEffect() {
    _handle.Complete();
    SetOriginColor();
}

void ColorEffectSystem::_DoColorEffect(float strength) {
    MaterialBlockManager* manager = MaterialBlockManager::Instance();
    if (!manager) return;
    for (const ColorEffectData& data : _effectDatas) {
        if (!data.renderer) continue;
        // Both colours are worked out now and captured by value, so the edit that runs later does
        // not depend on this object.
        manager->InputOrder(
            *data.renderer,
            [emissionId = _emissionColorPropertyId, multiplyId = _multiplyColorPropertyId,
             emission = Lerp(data.originEmissionColor, targetEmissionColor, strength),
             multiply = Lerp(data.originMultiplyColor, targetMultiplyColor, strength)](MaterialBlock& block) {
                block.SetColor(emissionId, emission);
                block.SetColor(multiplyId, multiply);
            });
    }
}

}  // namespace saltpaw
