#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace saltpaw::sound {

/// Values spread evenly over the length of a stroke.
using Curve = std::vector<double>;

/// One sine of a voice: its multiple of the pitch, its strength, and how many times faster than the layer it decays.
struct Partial {
    double ratio;
    double strength;
    double damping = 1;
};

/// One kind of stroke, struck once or many times. content/audio/README.md explains each field.
struct Layer {
    std::vector<Partial> partials;  ///< None for noise.
    std::string recording;
    Curve pitch{440};
    std::vector<double> vibrato{0, 0};
    Curve band;
    Curve lowpass;
    double q = 1;

    double length = 0.2;
    double attack = 0.003;
    double decay = 0;
    Curve shape{1};
    double gain = 0;

    std::vector<double> at{0};
    std::vector<double> steps{0};
    int scatter = 0;
    double spread = 0;
    double width = 0;
};

struct Recipe {
    double length = 0;
    bool loop = false;
    double room = 0;
    std::vector<Layer> layers;
};

/// Throws for a faulty recipe, naming the line and the field.
Recipe LoadRecipe(const std::filesystem::path& file);

}  // namespace saltpaw::sound
