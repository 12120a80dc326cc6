/*
 * Packs bytes into one gzip stream and unpacks it again, in memory, through zlib. Packing reserves
 * the worst case and finishes in one call; unpacking can't know the size, so it collects chunks
 * under a limit. In both, a guard made after a successful init frees zlib's state on return and on
 * throw.
 */
#include "engine/storage/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace saltpaw {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // zlib's way to ask for the gzip wrapper.
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

Bytes Gzip(ByteView bytes) {
    z_stream stream{.next_in = bytes.data(), .avail_in = static_cast<uInt>(bytes.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);

    // The bound covers the worst case, so a single deflate call with Z_FINISH has room to reach
    // the end.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw DataError("the data cannot be compressed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes Gunzip(ByteView packed, std::size_t limit) {
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    Bytes bytes;
    std::array<std::uint8_t, 16 << 10> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        // Input that runs out early, or is empty, gives Z_BUF_ERROR here and so ends the loop.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("the gzip stream is damaged or cut short");
        if (stream.total_out > limit) throw DataError("the gzip stream unpacks to more than its limit");
        // 20000 bytes come as 16384 and then 3616, with avail_out left at 12768.
        Append(bytes, ByteView(chunk).first(chunk.size() - stream.avail_out));
    }
    return bytes;
}

}  // namespace saltpaw
