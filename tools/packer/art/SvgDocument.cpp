/*
 * Splits an SVG text around the attributes of its root element, and draws it through the external
 * program rsvg-convert. The constructor finds the two offsets that bound the attributes. Rasterise
 * keeps the text outside them, rebuilds what lies between, and passes the result through scratch
 * files to the program and back as premultiplied pixels. Errors are reported as SourceError
 * against the source file, so the rebuilt text must keep the source's line count.
 */
#include "tools/packer/art/SvgDocument.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex>
#include <sstream>

namespace saltpaw::packer {
namespace {

/// A file that is deleted with this object.
struct ScratchFile {
    Path path;

    // The error_code overload keeps the destructor from throwing, and a file that was never made,
    // such as the PNG of a failed run, causes no trouble.
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

// Blocks until the child ends. A status of 0 means a normal exit with code 0, so a signal or
// another exit code gives false, and the reason is then in `log`, which takes the child's stderr.
bool RunRasteriser(const Path& svg, const Path& png, const Path& log) {
    const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("error: rsvg-convert cannot be started; install librsvg2-bin");
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

SourceError ToSourceError(const Path& file, const std::string& log) {
    std::smatch match;
    if (std::regex_search(log, match, std::regex(R"(on line (\d+) column \d+ of \S+ (.*))")))
        return {file, std::stoi(match[1]), match[2].str()};
    return {file, 1, log.substr(0, log.find('\n'))};
}

Bitmap LoadPremultiplied(const Path& png) {
    Bitmap bitmap;
    // The 4 asks for RGBA whatever the PNG holds. The memcpy below depends on that and on
    // atlas::Pixel being four bytes.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load(png.c_str(), &bitmap.width, &bitmap.height, nullptr, 4), stbi_image_free);
    if (!data) throw SourceError(png, 1, stbi_failure_reason());
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    std::memcpy(bitmap.pixels.data(), data.get(), bitmap.pixels.size() * sizeof(atlas::Pixel));
    // Adding 127 rounds to the nearest value: a colour of 101 at alpha 128 becomes 13055 / 255 =
    // 51, where plain division would give 50. Alpha itself stays as it is.
    for (atlas::Pixel& pixel : bitmap.pixels)
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    return bitmap;
}

}  // namespace

// _text is read from _file, not from the moved parameter, so _file must stay declared before
// _text.
SvgDocument::SvgDocument(Path file) : _file(std::move(file)), _text(ReadFile(_file)) {
    constexpr std::string_view kOpening = "<svg";
    const std::size_t opening = _text.find(kOpening);
    if (opening == std::string::npos) throw SourceError(_file, 1, "there is no <svg> element");
    _rootBegin = _rootEnd = opening + kOpening.size();

    const std::regex attribute(R"re(\s+([\w:.-]+)\s*=\s*(["'])([\s\S]*?)\2)re");
    std::cmatch match;
    // match_continuous allows a match only right at _rootEnd, so the loop stops at the first thing
    // that is not an attribute, usually the closing bracket. In <svg width="8" height='4'> the end
    // moves from 4 to 14 to 25. If a name is repeated, the last value wins.
    while (std::regex_search(&_text[_rootEnd], match, attribute, std::regex_constants::match_continuous)) {
        _root[match[1]] = match[3];
        _rootEnd += match.length();
    }
}

std::vector<float> SvgDocument::Numbers(const std::string& attribute, std::size_t count) const {
    if (!_root.contains(attribute)) return {};
    std::string text = _root.at(attribute);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // Reading also stops at text that is no number, but then short of the end: "4,4,x" fails here
    // even for a count of 2.
    if (!stream.eof() || numbers.size() != count)
        Fail(attribute, count == 1 ? "must be a number" : fmt::format("must be {} numbers", count));
    return numbers;
}

Bitmap SvgDocument::Rasterise(int width, int height, Attributes overrides, const Path& scratch) const {
    overrides["width"] = std::to_string(width);
    overrides["height"] = std::to_string(height);
    overrides["preserveAspectRatio"] = "none";
    // insert leaves existing keys alone, so the size set above beats the caller's overrides, and
    // those beat the file's own attributes.
    overrides.insert(_root.begin(), _root.end());

    std::string text = _text.substr(0, _rootBegin);
    for (auto& [name, value] : overrides) {
        // Line breaks inside values become spaces because the breaks of the whole root are added
        // again after the loop; keeping both would shift the later lines.
        std::ranges::replace(value, '\n', ' ');
        // A value from the file cannot hold the kind of quote that enclosed it, so one of the two
        // kinds always fits. An override must not hold both.
        text += fmt::format(" {0}={2}{1}{2}", name, value, value.find('"') == std::string::npos ? '"' : '\'');
    }
    // What follows stays on its line, so that the rasteriser's errors point into the source.
    text.append(LineAt(_rootEnd) - LineAt(_rootBegin), '\n');
    text += _text.substr(_rootEnd);

    // These exist before anything is written, so the files go on every way out, exceptions
    // included. The suffix is appended, not swapped: "a.b" gives "a.b.svg".
    const ScratchFile svg{Path(scratch) += ".svg"}, png{Path(scratch) += ".png"}, log{Path(scratch) += ".log"};
    WriteFile(svg.path, text);
    if (!RunRasteriser(svg.path, png.path, log.path)) throw ToSourceError(_file, ReadFile(log.path));
    return LoadPremultiplied(png.path);
}

void SvgDocument::Fail(const std::string& attribute, std::string_view message) const {
    const std::size_t offset = _root.contains(attribute) ? _text.find(attribute, _rootBegin) : _rootBegin;
    throw SourceError(_file, LineAt(offset), fmt::format("{} {}", attribute, message));
}

int SvgDocument::LineAt(std::size_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

}  // namespace saltpaw::packer
