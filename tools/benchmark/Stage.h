#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/app/App.h"
#include "game/data/save/LocalData.h"
#include "tests/support/Finger.h"
#include "tests/support/TestData.h"

namespace saltpaw {

/// What a run of frames cost.
struct Sample {
    double MeanMs() const;
    double PercentileMs(double share) const;

    std::vector<double> frameMs;
    std::size_t allocations = 0;
    int mostDrawCalls = 0;
};

/// The real game with the shipped content, put into the situations that are measured. Unlike a playtest it may cheat.
class Stage {
public:
    /// Boots a new game whose tutorial is over. With `draw`, a frame includes its painting and the wait for it.
    explicit Stage(bool draw);

    /// The work of the frames before the title could close.
    double BootMs() const { return _bootMs; }

    /// Buys every structure, a frame apart, saves, and changes phase both ways.
    Sample BuildEverything();
    /// Everything bought, all staff at work.
    Sample Service(double seconds);
    /// Hunts at that depth, with `crowd` creatures for each that the sea would hold.
    Sample Hunt(float depth, double seconds, int crowd = 1);
    /// The depth of the band that holds the most creatures.
    float BusiestDepth();

private:
    void Frame(Sample& sample);
    void Idle(double seconds);
    void DiveTo(float depth);
    void Surface();

    TempFolder _folder;
    App _app;
    Finger _finger;
    double _bootMs = 0;
};

}  // namespace saltpaw
