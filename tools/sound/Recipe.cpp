/*
 * Reads a sound recipe from YAML. `ReadFields` walks a map and hands each value to the reader
 * registered under its name, and the readers check it and store it straight into the recipe or
 * layer. A field that is absent leaves the struct's own default in place. Faults are thrown as
 * exceptions, and those within a field name its line.
 */
#include "tools/sound/Recipe.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace saltpaw::sound {
namespace {

using Reader = std::function<void(const YAML::Node&)>;

/// A fault that already names its line and field.
struct FieldError : std::runtime_error {
    using runtime_error::runtime_error;
};

void ReadFields(const YAML::Node& node, const std::map<std::string, Reader>& readers) {
    if (!node.IsMap()) throw std::runtime_error("expected fields");
    for (const auto& field : node) {
        const std::string name = field.first.Scalar();
        try {
            if (!readers.contains(name)) throw std::runtime_error("no such field");
            readers.at(name)(field.second);
        } catch (const FieldError&) {
            // A fault inside a layer also passes through the reader of `layers`. Wrapping it again
            // would put the outer line and field in front of the exact ones.
            throw;
        } catch (const std::exception& error) {
            // yaml-cpp counts lines from 0.
            throw FieldError(fmt::format("line {}: {}: {}", field.first.Mark().line + 1, name, error.what()));
        }
    }
}

double Number(const YAML::Node& node) {
    double value = 0;
    // YAML can spell infinity and not-a-number, which decode without complaint and are refused
    // here.
    if (!YAML::convert<double>::decode(node, value) || !std::isfinite(value)) throw std::runtime_error("not a number");
    return value;
}

double Amount(const YAML::Node& node) {
    if (Number(node) < 0) throw std::runtime_error("must not be negative");
    return Number(node);
}

double Positive(const YAML::Node& node) {
    if (Number(node) <= 0) throw std::runtime_error("must be above 0");
    return Number(node);
}

/// Hertz, or a note such as A4.
double Frequency(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // A note is exactly one capital letter from A to G and one digit. Everything else must be a
    // number above 0, so "A#4" is refused.
    if (text.size() != 2 || text[0] < 'A' || text[0] > 'G' || text[1] < '0' || text[1] > '9') return Positive(node);
    // Octaves are numbered from C, so within one octave C to G lie below A.
    constexpr int kSemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
    // A4 is 440 Hz and A5 is 880. C4 is 9 semitones down: 440 * 2^(-9/12), about 261.6 Hz.
    return 440 * std::exp2(text[1] - '4' + kSemitonesFromA[text[0] - 'A'] / 12.0);
}

// The reader keeps a reference, so it must not outlive the value it fills.
Reader One(double& value, double (*parse)(const YAML::Node&)) {
    return [&value, parse](const YAML::Node& node) { value = parse(node); };
}

Reader OneOrMore(std::vector<double>& values, double (*parse)(const YAML::Node&)) {
    return [&values, parse](const YAML::Node& node) {
        // Given values replace the defaults instead of joining them.
        values.clear();
        // A single value has size 0 and becomes a list of one. An empty list has size 0 as well,
        // and the parser refuses it as not a number.
        if (node.size() == 0) values.push_back(parse(node));
        for (const auto& item : node) values.push_back(parse(item));
    };
}

std::vector<Partial> Voice(const std::string& name) {
    // Noise is the voice without partials.
    if (name == "noise") return {};
    if (name == "sine") return {{1, 1}};
    if (name == "flute") return {{1, 1}, {2, 0.25}, {3, 0.12}, {4, 0.03}};
    if (name == "wood") return {{1, 1}, {4, 0.3, 4}, {9.2, 0.06, 9}};
    if (name == "bell") return {{1, 1}, {2, 0.2, 1.6}, {3.01, 0.1, 2.5}, {5.43, 0.04, 5}};
    if (name == "metal") return {{1, 1}, {1.51, 0.4, 1.4}, {2.76, 0.35, 2}, {4.07, 0.15, 3}};
    if (name != "reed") throw std::runtime_error("no such voice");
    std::vector<Partial> harmonics;
    // The entries run {1, 1}, {2, 0.5}, {3, 0.333} up to {12, 0.083}. Dividing 1.0 matters, as
    // whole numbers would give 0 from the second on.
    for (int n = 1; n <= 12; ++n) harmonics.push_back({1.0 * n, 1.0 / n});
    return harmonics;
}

Layer ReadLayer(const YAML::Node& node) {
    Layer layer;
    // These names are all that a layer may hold; any other is a fault. `gain` and `steps` are read
    // with `Number` and may be negative, unlike the other fields that go through a number parser.
    ReadFields(node, {
                         {"voice", [&](const YAML::Node& value) { layer.partials = Voice(value.Scalar()); }},
                         {"recording", [&](const YAML::Node& value) { layer.recording = value.Scalar(); }},
                         {"pitch", OneOrMore(layer.pitch, Frequency)},
                         {"vibrato", OneOrMore(layer.vibrato, Amount)},
                         {"band", OneOrMore(layer.band, Frequency)},
                         {"lowpass", OneOrMore(layer.lowpass, Frequency)},
                         {"q", One(layer.q, Positive)},
                         {"length", One(layer.length, Positive)},
                         {"attack", One(layer.attack, Positive)},
                         {"decay", One(layer.decay, Positive)},
                         {"shape", OneOrMore(layer.shape, Amount)},
                         {"gain", One(layer.gain, Number)},
                         {"at", OneOrMore(layer.at, Amount)},
                         {"steps", OneOrMore(layer.steps, Number)},
                         {"scatter", [&](const YAML::Node& value) { layer.scatter = value.as<int>(); }},
                         {"spread", One(layer.spread, Amount)},
                         {"width", One(layer.width, Amount)},
                     });
    return layer;
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& file) {
    Recipe recipe;
    const Reader readLayers = [&](const YAML::Node& layers) {
        for (const auto& layer : layers) recipe.layers.push_back(ReadLayer(layer));
    };
    ReadFields(YAML::LoadFile(file.string()),
               {
                   {"length", One(recipe.length, Positive)},
                   {"loop", [&](const YAML::Node& value) { recipe.loop = value.as<bool>(); }},
                   {"room", One(recipe.room, Amount)},
                   {"layers", readLayers},
               });
    // `Positive` refuses 0, so a length that is still 0 was never given.
    if (recipe.length == 0) throw std::runtime_error("length: missing");
    return recipe;
}

}  // namespace saltpaw::sound
