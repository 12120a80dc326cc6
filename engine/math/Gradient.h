#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace saltpaw {

class DataNode;

/// A colour for every position from 0 to 1. It is written as one colour, as a list of colours that are spread evenly,
/// or as a map such as `{0: "#FFFFFF", 0.7: "#7FD8F0", 1: "#7FD8F000"}`.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color value;
    };

    /// White throughout.
    Gradient() = default;
    /// In ascending time.
    explicit Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Gradient FromData(const DataNode& node);

    /// Holds its end colours outside the keys; a position that is not a number gives the last.
    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace saltpaw
