#include "BenchmarkScenarios.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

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

// The time inside processBlock alone, for set-ups whose preparation of a
// block (writing every parameter) would weigh in the loop's own time.
void processBlockAlonePerFrame (benchmark::State& state, Scenario scenario)
{
    using Clock = std::chrono::steady_clock;
    BenchmarkScenarios::Player player (scenario, (int) state.range (0));
    double inside = 0.0;
    for (auto _ : state)
    {
        player.takeNextBlock();
        const auto start = Clock::now();
        player.processBlock();
        benchmark::ClobberMemory();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime (took.count());
        inside += took.count();
    }
    const auto frames = (double) state.iterations() * player.blockSize;
    state.SetItemsProcessed ((int64_t) frames);
    state.counters["ns/frame"] = inside * 1.0e9 / frames;
}

// A session's silent tracks: many instances in one process, each resting
// after its repeats died away, and the share of one core they take.
void restingInstances (benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int blockSize = (int) state.range (0);
    std::vector<std::unique_ptr<BenchmarkScenarios::Player>> players;
    for (int k = 0; k < (int) state.range (1); ++k)
        players.push_back (std::make_unique<BenchmarkScenarios::Player> (Scenario::silenceAfterTail, blockSize));
    double inside = 0.0;
    for (auto _ : state)
    {
        for (auto& player : players)
            player->takeNextBlock();
        const auto start = Clock::now();
        for (auto& player : players)
            player->processBlock();
        benchmark::ClobberMemory();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime (took.count());
        inside += took.count();
    }
    const double audioSeconds = (double) state.iterations() * blockSize / BenchmarkScenarios::sampleRate;
    state.counters["% of a core"] = 100.0 * inside / audioSeconds;
}
} // namespace

BENCHMARK_CAPTURE (processBlockPerFrame, defaultPreset, Scenario::defaultPreset)->Arg (64)->Arg (512);
BENCHMARK_CAPTURE (processBlockPerFrame, everythingOn, Scenario::everythingOn)->Arg (64)->Arg (512);
BENCHMARK_CAPTURE (processBlockPerFrame, mono, Scenario::mono)->Arg (64)->Arg (512);
// FREEZE on: the lines copy themselves sample by sample.
BENCHMARK_CAPTURE (processBlockPerFrame, defaultHeld, Scenario::defaultHeld)->Arg (64)->Arg (512);
BENCHMARK_CAPTURE (processBlockPerFrame, everythingHeld, Scenario::everythingHeld)->Arg (64)->Arg (512);

// Static settings against every parameter moving in every block, and signal
// against silence after a long tail, timed the same way.
BENCHMARK_CAPTURE (processBlockAlonePerFrame, everythingOn, Scenario::everythingOn)->Arg (64)->Arg (512)->UseManualTime();
BENCHMARK_CAPTURE (processBlockAlonePerFrame, everythingAutomated, Scenario::everythingAutomated)->Arg (64)->Arg (512)->UseManualTime();
BENCHMARK_CAPTURE (processBlockAlonePerFrame, silenceAfterTail, Scenario::silenceAfterTail)->Arg (64)->Arg (512)->UseManualTime();
// Time Change at Fade with the time still, and with a fade every 120 ms.
BENCHMARK_CAPTURE (processBlockAlonePerFrame, fadeIdle, Scenario::fadeIdle)->Arg (64)->Arg (512)->UseManualTime();
BENCHMARK_CAPTURE (processBlockAlonePerFrame, fading, Scenario::fading)->Arg (64)->Arg (512)->UseManualTime();
// 128 resting instances, at blocks of 64 and 512.
BENCHMARK (restingInstances)->Args ({ 64, 128 })->Args ({ 512, 128 })->UseManualTime();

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
