// Resident memory of open editors: how much the process grows when N
// instances open their editors at a zoom in per cent, each painted once, and
// how many times the artwork was decoded for them. The artwork is shared, so
// eight editors should cost little more than one. Run each case in a process
// of its own (--benchmark_filter='EditorMemory/8/100/'): memory that an
// earlier case freed is reused without showing as growth.

#include "BenchmarkZoom.h"
#include "gui/PluginEditor.h"
#include "plugin/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace
{
double residentMegabytes()
{
    // Freed blocks go back to the system first, so only what is held counts.
    malloc_trim (0);
    std::ifstream statm ("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return (double) residentPages * (double) sysconf (_SC_PAGESIZE) / 1.0e6;
}

double decodedMegabytes (const ArtworkSet& artwork)
{
    return (double) artwork.decodedBytes() / 1.0e6;
}

void paintOnce (juce::Component& editor)
{
    juce::Image canvas (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (canvas);
    editor.paintEntireComponent (g, true);
}

void BM_EditorMemory (benchmark::State& state)
{
    const auto editorCount = (size_t) state.range (0);
    const auto percent = state.range (1);
    openEditorsAtPercent (percent);

    for (auto _ : state)
    {
        std::vector<std::unique_ptr<SorvaneProcessor>> instances;
        std::vector<std::unique_ptr<juce::AudioProcessorEditor>> editors;
        for (size_t i = 0; i < editorCount; ++i)
            instances.push_back (std::make_unique<SorvaneProcessor>());

        const auto withoutEditors = residentMegabytes();
        const auto resolution = Artwork::resolutionFor ((float) percent / 100.0f);
        const auto decodesBefore = Artwork::decodeCount (resolution);
        for (auto& instance : instances)
        {
            editors.emplace_back (instance->createEditorIfNeeded());
            paintOnce (*editors.back());
        }
        const auto withEditors = residentMegabytes();

        state.counters["editors_MB"] = withEditors - withoutEditors;
        state.counters["per_editor_MB"] = (withEditors - withoutEditors) / (double) editorCount;
        state.counters["artwork_MB"] = decodedMegabytes (*Artwork::acquire (resolution));
        state.counters["decodes"] = Artwork::decodeCount (resolution) - decodesBefore;

        editors.clear();
        instances.clear();
    }
}
BENCHMARK (BM_EditorMemory)->Args ({ 1, 100 })->Args ({ 8, 100 })->Args ({ 1, 200 })->Args ({ 8, 200 })->Iterations (1)->Unit (benchmark::kMillisecond);

// Each resolution's decoded images, and how the process grows while one is held.
void BM_ArtworkMemory (benchmark::State& state)
{
    const auto resolution = state.range (0) == 2 ? Artwork::Resolution::x2 : Artwork::Resolution::x1;

    for (auto _ : state)
    {
        SorvaneProcessor instance;
        const auto before = residentMegabytes();
        const auto artwork = Artwork::acquire (resolution);
        const auto decoded = decodedMegabytes (*artwork);

        state.counters["decoded_MB"] = decoded;
        state.counters["resident_MB"] = residentMegabytes() - before;
    }
}
BENCHMARK (BM_ArtworkMemory)->Arg (1)->Arg (2)->Iterations (1)->Unit (benchmark::kMillisecond);
} // namespace
