#pragma once

#include <string_view>

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class WorldText;

/// A text in the world. Its template's animation makes it rise and fade, and sends it back to its pool.
class FloatingText final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void Show(std::string_view text, Vec3 position);
    /// Changes the words of one that shows, where it is.
    void SetText(std::string_view text);

private:
    Ref<WorldText> tmp;
};

}  // namespace saltpaw
