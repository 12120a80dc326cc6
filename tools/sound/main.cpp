/*
 * Turns one recipe into one raw sound file, returning 0 on success, 1 after printing an error
 * under the recipe's name, and 2 for a wrong argument count.
 */
#include <fmt/core.h>

#include "tools/sound/Synthesiser.h"

int main(int argc, char** argv) {
    using namespace saltpaw::sound;
    if (argc != 3) {
        fmt::print(stderr, "usage: make_sound RECIPE.yaml OUTPUT.raw\nRecordings are looked for beside the output.\n");
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        WriteTrack(output, Synthesise(LoadRecipe(argv[1]), output.parent_path()));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
