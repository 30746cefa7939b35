/*
 * Plays synthetic plucked notes through a few factory presets at a fixed tempo and checks that the
 * result is finite, holds echoes and has no clicks. The dry signal serves as the yardstick for
 * both echo level and steepness. Where a test output folder is set, the dry and processed sounds
 * are also written as WAV files for listening.
 */
#include "ProcessorHarness.h"
#include "TestOutput.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

using namespace ProcessorHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int length = (int) (6.0 * rate);

// Plucked notes every half second, a little apart in the two channels.
juce::AudioBuffer<float> plucks()
{
    juce::AudioBuffer<float> io (2, length);
    const double notes[] = { 220.0, 330.0, 262.0, 392.0, 294.0, 440.0 };
    for (int i = 0; i < length; ++i)
    {
        float left = 0.0f, right = 0.0f;
        for (int n = 0; n < 6; ++n)
        {
            // Note n starts at 0.5 * n seconds. The right channel plays it a fifth higher and 10
            // ms later, so 220 Hz on the left meets 330 Hz on the right.
            left += pluck (i, rate, notes[n], 0.5 * n);
            right += pluck (i, rate, notes[n] * 1.5, 0.5 * n + 0.01);
        }
        io.setSample (0, i, left);
        io.setSample (1, i, 0.8f * right);
    }
    return io;
}

// The largest jump between neighbouring samples of one channel; a click shows up as a large one.
float largestStep (const juce::AudioBuffer<float>& buffer)
{
    float step = 0.0f;
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 1; i < buffer.getNumSamples(); ++i)
            step = std::max (step, std::abs (buffer.getSample (c, i) - buffer.getSample (c, i - 1)));
    return step;
}

// Leaves the render for listening where the test run keeps its output.
void keep (const juce::AudioBuffer<float>& buffer, const juce::String& name)
{
    const auto folder = testOutputFolder();
    if (! folder)
        return;
    const auto file = folder->getChildFile ("listening").getChildFile (name + ".wav");
    file.getParentDirectory().createDirectory();
    // FileOutputStream appends to an existing file, so an earlier render has to go first.
    file.deleteFile();
    juce::WavAudioFormat wav;
    // The writer takes over the stream and completes the file when it is destroyed at the end of
    // this function.
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (new juce::FileOutputStream (file), rate, 2, 24, {}, 0));
    // Returns from keep only; the calling test is marked as failed but runs on.
    ASSERT_NE (writer, nullptr);
    writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
}

class FactoryPresetRender : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P (FactoryPresetRender, PlucksComeBackAsEchoesWithoutClicks)
{
    const juce::String presetName (GetParam());
    SorvaneProcessor processor;
    TestPlayHead playHead;
    playHead.bpm = 128.0;
    processor.setPlayHead (&playHead);
    const auto& table = PresetManager::factory();
    const auto row = std::find_if (table.begin(), table.end(), [&] (const FactoryPreset& p)
                                   { return presetName == p.name; });
    // The row becomes an index below, so an unknown name must stop the test here.
    ASSERT_NE (row, table.end());
    processor.presetManager.loadFactory ((int) (row - table.begin()));
    prepare (processor, rate, 512);

    const auto dry = plucks();
    // render works in place, so the dry signal is kept apart for the comparisons.
    auto io = dry;
    render (processor, io, 512);
    keep (dry, "plucks-dry");
    // A slash would start a subfolder: "Init (Dotted 1/8)" becomes Init__Dotted_1_8_.
    keep (io, presetName.replaceCharacters (" /()", "____"));

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < length; ++i)
            ASSERT_TRUE (std::isfinite (io.getSample (c, i)));
    // Echoes: energy where the input has died away between notes.
    const int gap = (int) (0.45 * rate);
    // The window runs from 0.45 s to 0.5 s, ending just as the second note starts. Both channels
    // are summed so that an echo counts on whichever side it lands.
    EXPECT_GT (io.getRMSLevel (0, gap, 2400) + io.getRMSLevel (1, gap, 2400), 2.0f * (dry.getRMSLevel (0, gap, 2400) + dry.getRMSLevel (1, gap, 2400)));
    // Nothing jumps more steeply than the plucks' own attacks allow.
    EXPECT_LT (largestStep (io), 1.5f * largestStep (dry));
}

// Digits are dropped as well, so "Init (Dotted 1/8)" becomes InitDotted. Names must still differ
// after that.
INSTANTIATE_TEST_SUITE_P (DefaultPingPongAndDucking,
                          FactoryPresetRender,
                          ::testing::Values ("Init (Dotted 1/8)", "Lead Wide Ping", "Throw Ducking"),
                          [] (const auto& testInfo)
                          { return juce::String (testInfo.param).retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString(); });
