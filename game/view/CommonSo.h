#pragma once

#include "engine/math/Color.h"
#include "framework/core/OffsetBezierSystem.h"

namespace saltpaw {

/// The tuning that many parts of the game share: the settings file "So/CommonSo".
struct CommonSo {
    /// Throws `ContentError` when the file is missing.
    static const CommonSo& Get();

    void Describe(Fields& fields);

    Color redColor;              ///< Of warnings, and of prices that cannot be paid.
    OffsetBezierSystem money;    ///< How coins and a fisher's catch fly.
    OffsetBezierSystem cuisine;  ///< How dishes fly.
    OffsetBezierSystem itemFly;  ///< How a caught creature flies to the cat.
};

}  // namespace saltpaw
