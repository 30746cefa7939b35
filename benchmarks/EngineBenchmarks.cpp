#include "BenchmarkScenarios.h"

#include <benchmark/benchmark.h>

using BenchmarkScenarios::Scenario;

namespace
{
void processBlockPerFrame (benchmark::State& state, Scenario scenario)
{
    BenchmarkScenarios::Player player (scenario, (int) state.range (0));
    for (auto _ : state)
    {
        player.renderBlock();
        benchmark::ClobberMemory();
    }
    const auto frames = (double) state.iterations() * player.blockSize;
    state.SetItemsProcessed ((int64_t) frames);
    state.counters["time/frame"] = benchmark::Counter (frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK_CAPTURE (processBlockPerFrame, defaultPreset, Scenario::defaultPreset)->Arg (64)->Arg (512);
BENCHMARK_CAPTURE (processBlockPerFrame, everythingOn, Scenario::everythingOn)->Arg (64)->Arg (512);
BENCHMARK_CAPTURE (processBlockPerFrame, mono, Scenario::mono)->Arg (64)->Arg (512);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
