#include "game/data/save/SaveFormat.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace saltpaw;
    const ByteView input(data, size);
    Log::SetEcho(false);
    ReadOrRefuse<DataError>([&] { SaveFormat::FromJson(SaveFormat::Decode(input, "TESTPW01")); });
    // Hardly any change to a file survives its cipher, so the JSON inside is tried bare as well.
    ReadOrRefuse<DataError>([&] { SaveFormat::ToJson(SaveFormat::FromJson(AsText(input))); });
    return 0;
}
