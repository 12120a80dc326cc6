#pragma once

#include <functional>
#include <optional>

namespace saltpaw {

class Hands;

/// Something that gold can buy now.
struct Purchase {
    int price = 0;
    float reluctance = 1;  ///< It is bought before whatever costs more than its price times this.
    std::function<void(Hands&)> make;
};

/// What a sensible player saves up for next. During the tutorial that is only ever a pad.
std::optional<Purchase> NextPurchase();

}  // namespace saltpaw
