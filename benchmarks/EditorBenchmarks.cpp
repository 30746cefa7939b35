// Cost of opening the editor (constructor to first complete paint), of one
// idle refresh tick, and of decoding the artwork it opens with. The artwork
// is shared: the first open decodes it, while an instance lives its editors
// reopen without decoding, and so do other instances' editors. The argument
// of the open benchmarks is the zoom in per cent: from 150 % the editor draws
// with the artwork made for twice the size.
//
// SORVANE_PNG_CANDIDATES=<folder> also times decoding every PNG in that
// folder, to compare encodings of the same pixels.

#include "BenchmarkZoom.h"
#include "BinaryData.h"
#include "RepaintCounter.h"
#include "artwork/PngDecoder.h"
#include "gui/PluginEditor.h"
#include "plugin/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;

// Builds the editor the way a host does and paints it completely once.
double openAndPaintSeconds (SorvaneProcessor& processor)
{
    const auto start = Clock::now();
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    juce::Image canvas (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
    {
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
    }
    const auto elapsed = std::chrono::duration<double> (Clock::now() - start).count();
    editor.reset();
    return elapsed;
}

// Nothing holds the artwork: the first open in a process.
void BM_OpenEditor (benchmark::State& state)
{
    openEditorsAtPercent (state.range (0));
    for (auto _ : state)
    {
        SorvaneProcessor processor;
        state.SetIterationTime (openAndPaintSeconds (processor));
    }
}
BENCHMARK (BM_OpenEditor)->Arg (100)->Arg (200)->Iterations (1)->Repetitions (10)->UseManualTime()->Unit (benchmark::kMillisecond);

void BM_ReopenEditor (benchmark::State& state)
{
    openEditorsAtPercent (state.range (0));
    SorvaneProcessor processor;
    openAndPaintSeconds (processor);
    for (auto _ : state)
        state.SetIterationTime (openAndPaintSeconds (processor));
}
BENCHMARK (BM_ReopenEditor)->Arg (100)->Arg (200)->Iterations (1)->Repetitions (10)->UseManualTime()->Unit (benchmark::kMillisecond);

void BM_OpenAnotherInstancesEditor (benchmark::State& state)
{
    openEditorsAtPercent (state.range (0));
    SorvaneProcessor holder;
    openAndPaintSeconds (holder);
    for (auto _ : state)
    {
        SorvaneProcessor processor;
        state.SetIterationTime (openAndPaintSeconds (processor));
    }
}
BENCHMARK (BM_OpenAnotherInstancesEditor)->Arg (100)->Arg (200)->Iterations (1)->Repetitions (10)->UseManualTime()->Unit (benchmark::kMillisecond);

// From acquiring a set that nothing holds until every image of it is decoded.
void BM_DecodeArtworkSet (benchmark::State& state)
{
    const auto resolution = state.range (0) == 2 ? Artwork::Resolution::x2 : Artwork::Resolution::x1;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const auto artwork = Artwork::acquire (resolution);
        benchmark::DoNotOptimize (artwork->decodedBytes());
        state.SetIterationTime (std::chrono::duration<double> (Clock::now() - start).count());
    }
}
BENCHMARK (BM_DecodeArtworkSet)->Arg (1)->Arg (2)->Iterations (1)->Repetitions (10)->UseManualTime()->Unit (benchmark::kMillisecond);

void BM_IdleTick (benchmark::State& state)
{
    SorvaneProcessor processor;
    SorvaneEditor editor (processor, processor.editorContext());
    editor.setVisible (true);
    for (int i = 0; i < 60; ++i)
        editor.timerCallback();
    auto& counter = RepaintCounter::installOn (editor);

    for (auto _ : state)
        editor.timerCallback();

    state.counters["repaints"] = counter.repaints;
}
BENCHMARK (BM_IdleTick)->Unit (benchmark::kMicrosecond);

// One VU meter painting a frame it has not shown yet, as it does while the
// level moves, at the zoom in per cent given: below the strip's own size the
// frame is shrunk first.
void BM_MeterNewFramePaint (benchmark::State& state)
{
    const auto scale = (float) state.range (0) / 100.0f;
    const auto artwork = Artwork::acquire (Artwork::resolutionFor (scale));
    VUMeter meter;
    meter.setBounds (0, 0, 150, 150);
    meter.setFilmstrip (artwork->vuStrip);
    const auto side = juce::roundToInt (150.0f * scale);
    juce::Image canvas (juce::Image::ARGB, side, side, true);

    for (auto _ : state)
    {
        meter.frameIndex = (meter.frameIndex + 1) % 128;
        juce::Graphics g (canvas);
        g.addTransform (juce::AffineTransform::scale (scale));
        meter.paintEntireComponent (g, true);
    }
}
BENCHMARK (BM_MeterNewFramePaint)->Arg (75)->Arg (100)->Arg (150)->Arg (200)->Unit (benchmark::kMicrosecond);

juce::Image decodeWithJuce (const void* data, size_t size)
{
    juce::MemoryInputStream stream (data, size, false);
    return juce::ImageFileFormat::loadFrom (stream);
}

// The editor's decoder, or JUCE's for comparison.
void decode (benchmark::State& state, juce::Image (*decoder) (const void*, size_t), const void* data, size_t size)
{
    for (auto _ : state)
    {
        auto image = decoder (data, size);
        benchmark::DoNotOptimize (image);
    }
    state.counters["MB"] = (double) size / 1.0e6;
}

void registerDecodeBenchmarks()
{
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
        const juce::String name (BinaryData::originalFilenames[i]);
        benchmark::RegisterBenchmark (("BM_DecodeEmbedded/" + name).toRawUTF8(), decode, PngDecoder::decode, data, (size_t) size)->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark (("BM_DecodeWithJuce/" + name).toRawUTF8(), decode, decodeWithJuce, data, (size_t) size)->Unit (benchmark::kMillisecond);
    }

    const auto* candidates = std::getenv ("SORVANE_PNG_CANDIDATES");
    if (candidates == nullptr)
        return;

    static juce::OwnedArray<juce::MemoryBlock> files;
    for (const auto& file : juce::File (candidates).findChildFiles (juce::File::findFiles, false, "*.png"))
    {
        auto* block = files.add (new juce::MemoryBlock());
        file.loadFileAsData (*block);
        benchmark::RegisterBenchmark (("BM_DecodeCandidate/" + file.getFileName()).toRawUTF8(), decode, PngDecoder::decode, block->getData(), block->getSize())->Unit (benchmark::kMillisecond);
    }
}
} // namespace

int main (int argc, char** argv)
{
    // Processors create the user preset folder: keep it in a scratch place.
    juce::TemporaryFile scratchConfigHome;
    scratchConfigHome.getFile().createDirectory();
    setenv ("XDG_CONFIG_HOME", scratchConfigHome.getFile().getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI juce;
    registerDecodeBenchmarks();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    scratchConfigHome.getFile().deleteRecursively();
    return 0;
}
