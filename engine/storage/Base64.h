#pragma once

#include <string>

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// Standard Base64 with padding, on one line.
std::string ToBase64(ByteView bytes);

/// Skips white space. Throws DataError for any other foreign character and for wrong padding.
Bytes FromBase64(std::string_view text);

}  // namespace saltpaw
