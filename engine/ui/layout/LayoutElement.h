#pragma once

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// What its object asks of the layout group above it. A 0 asks for nothing on that axis.
///
///     LayoutElement: {preferredSize: [200, 0]}  # in place of the rectangle's own width
///     LayoutElement: {flexible: 1}              # a share of what a row or column has to spare, or lacks
///     LayoutElement: {ignore: true}             # left where it is
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vec2 size);

    float Flexible() const { return _flexible; }
    bool IsIgnored() const { return _isIgnored; }

private:
    void OnEnable() override;
    void OnDisable() override { InvalidateGroup(); }
    void InvalidateGroup() const;

    Vec2 _preferredSize;
    float _flexible = 0;
    bool _isIgnored = false;
};

}  // namespace saltpaw
