#pragma once

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// One gzip stream with default compression and no timestamp: equal input gives equal output.
Bytes Gzip(ByteView bytes);

/// Throws DataError for a stream that is damaged, cut short, or unpacks to more than `limit` bytes.
Bytes Gunzip(ByteView packed, std::size_t limit = 64 << 20);

}  // namespace saltpaw
