#include "engine/storage/Gzip.h"
#include "game/data/tables/RecipeDatatable.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace saltpaw;
    const ByteView input(data, size);
    FuzzApp();
    ReadOrRefuse<DataError>([&] { ContainerOf<RecipeDatatable>().LoadData(input); });
    // Hardly any change to a file survives its cipher, so the two layers inside are tried bare as well.
    ReadOrRefuse<DataError>([&] { Gunzip(input); });
    ReadOrRefuse<DataError>([&] { ContainerOf<RecipeDatatable>().LoadJson(std::string(AsText(input))); });
    return 0;
}
