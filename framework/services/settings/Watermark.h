#pragma once

#include "engine/scene/Component.h"

namespace saltpaw {
class Text;
}

namespace saltpaw::KestrovFramework::BuildSetting {

/// A line over everything else on the screen that says which build this is.
class Watermark final : public Component {
public:
    /// Makes the overlay, which survives scene changes. A service build gets none.
    static void Create();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Text> TXT_Info;
};

}  // namespace saltpaw::KestrovFramework::BuildSetting
