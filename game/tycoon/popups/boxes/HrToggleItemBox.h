#pragma once

#include "game/tycoon/popups/boxes/BaseToggleItemBox.h"

namespace saltpaw {

class Image;
class Text;

/// The tab of one kind of staff.
class HrToggleItemBox final : public BaseToggleItemBox {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdateBox() override;

    Ref<Image> icon;
    Ref<Text> label;  ///< The kind's name, under its face.
};

}  // namespace saltpaw
