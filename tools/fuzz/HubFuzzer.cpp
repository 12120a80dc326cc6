/*
 * Hands arbitrary bytes to the hub's frame reader, where a FormatError is the one accepted way to
 * refuse them.
 */
#include "backend/hub/HubProtocol.h"
#include "engine/storage/Bytes.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace saltpaw;
    const ByteView input(data, size);
    ReadOrRefuse<hub::FormatError>([&] { hub::ReadFrames(AsText(input)); });
    return 0;
}
