/*
 * Parses arbitrary bytes as a template, then steps the shared app once, whether or not the text
 * was refused. The game's components are registered on the first input only.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/storage/Bytes.h"
#include "game/shell/Game.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace saltpaw;
    const ByteView input(data, size);
    static App& app = []() -> App& {
        App& made = FuzzApp();
        RegisterGameComponents(ComponentRegistry::Current());
        return made;
    }();
    ReadOrRefuse<ContentError>([&] { Template::Parse(AsText(input), "Fuzzed"); });
    app.Step();
    return 0;
}
