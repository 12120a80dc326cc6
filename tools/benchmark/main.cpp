// Measures the real game and prints a table, then the same figures as one line of JSON.

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/app/Log.h"
#include "tests/support/Allocations.h"
#include "tools/benchmark/Stage.h"

namespace saltpaw {
namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

Json LogicFigures(const Sample& logic) {
    return {{"logic_mean_us", Rounded(logic.MeanMs() * 1000)},
            {"logic_p99_us", Rounded(logic.PercentileMs(0.99) * 1000)},
            {"allocs_per_frame",
             Rounded(static_cast<double>(logic.allocations) / static_cast<double>(logic.frameMs.size()))}};
}

void AddDrawFigures(Json& figures, const Sample& drawn) {
    figures["draw_ms"] = Rounded(drawn.MeanMs() - figures["logic_mean_us"].get<double>() / 1000);
    figures["draw_calls"] = drawn.mostDrawCalls;
}

// Microseconds for each message, when each of `threads` threads writes `count` of them and nobody listens.
template <class Write>
double MessageUs(int threads, int count, Write write) {
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < threads; ++thread) {
            writers.emplace_back([&] {
                for (int message = 0; message < count; ++message) write(message);
            });
        }
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

// What a message costs the thread that writes it while no listener hears it. An error takes its calls, and spells
// them out only for a listener that reads its trace. The "8_threads_x" figures are how much longer eight threads take
// than one, each writing as many messages: 1 when they run side by side, 8 when each waits for the others.
Json LogFigures() {
    const auto info = [](int message) { Log::Info("order {} served", message); };
    const auto error = [](int message) { Log::Error("order {} lost", message); };
    MessageUs(1, 1000, error);
    const double infoUs = MessageUs(1, 200000, info);
    const double errorUs = MessageUs(1, 20000, error);
    return {{"info_us", Rounded(infoUs)},
            {"error_us", Rounded(errorUs)},
            {"infos_8_threads_x", Rounded(MessageUs(8, 200000, info) / infoUs)},
            {"errors_8_threads_x", Rounded(MessageUs(8, 20000, error) / errorUs)}};
}

Json Measure() {
    Json figures;
    float depth = 0;
    {
        Stage stage(false);
        const Sample events = stage.BuildEverything();
        figures["restaurant"] = LogicFigures(stage.Service(120));
        depth = stage.BusiestDepth();
        const Sample hunt = stage.Hunt(depth, 20);
        figures["dive"] = LogicFigures(hunt);
        figures["worst_frame_ms"] = Rounded(events.PercentileMs(1));
        figures["boot_ms"] = Rounded(stage.BootMs());
        figures["rss_mb"] = Rounded(PeakResidentMegabytes());
        figures["scale_10x"] = Rounded(stage.Hunt(depth, 20, 10).MeanMs() / hunt.MeanMs());
    }
    Stage stage(true);
    stage.BuildEverything();
    AddDrawFigures(figures["restaurant"], stage.Service(5));
    AddDrawFigures(figures["dive"], stage.Hunt(depth, 5));
    return figures;
}

}  // namespace
}  // namespace saltpaw

int main() {
    using namespace saltpaw;
    int errors = 0;
    Log::SetEcho(false);
    const Json log = LogFigures();
    const LogListener listener([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        fmt::print(stderr, "error: {}\n", message);
        ++errors;
    });
    Log::Guarded([&] {
        Json figures = Measure();
        figures["log"] = log;
        const Json rows = figures.flatten();
        for (const auto& row : rows.items()) fmt::print("{:<32}{:>10}\n", row.key().substr(1), row.value().dump());
        fmt::print("{}\n", figures.dump());
    });
    return errors == 0 ? 0 : 1;
}
