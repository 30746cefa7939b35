#include "RenderFixture.h"

#include <cmath>

namespace
{
struct RepeatCase
{
    const char* name;
    std::vector<const char*> settings; // preset and --set options
    const char* bpm;
    double expectedMs; // where the first repeat sounds
};

void PrintTo (const RepeatCase& c, std::ostream* out) { *out << c.name; }

// Modulation off, so that the repeat lands on the delay time itself.
const RepeatCase repeatCases[] = {
    { "InitDottedEighthAt120", { "--preset", "Init (Dotted 1/8)" }, "120", 375.0 },
    { "InitDottedEighthAt100", { "--preset", "Init (Dotted 1/8)" }, "100", 450.0 },
    { "LeadTripletAt120", { "--preset", "Lead Triplet" }, "120", 166.6667 },
    { "PadWideQuarterAt90", { "--preset", "Pad Wide" }, "90", 666.6667 },
    { "DubWideDottedQuarterAt140", { "--preset", "Dub Wide" }, "140", 642.8571 },
    { "PluckDottedSixteenthAt128", { "--preset", "Pluck Dotted 1/16" }, "128", 175.78125 },
    { "SlapbackIgnoresTempo", { "--preset", "Slapback" }, "90", 120.0 },
    { "ThrowLastNoteIgnoresTempo", { "--preset", "Throw Last Note" }, "170", 375.0 },
    { "SettingAfterPresetWins", { "--preset", "Slapback", "--set", "timeMs=50" }, "120", 50.0 },
    { "DivisionByName", { "--set", "division=1/2" }, "120", 1000.0 },
    { "DivisionByIndex", { "--set", "division=6" }, "120", 125.0 },
    { "FreeTimeWithUnit", { "--set", "sync=Off", "--set", "timeMs=1234.5 ms" }, "120", 1234.5 },
};

class RepeatTimingTest : public RenderFixture,
                         public ::testing::WithParamInterface<RepeatCase>
{
};

// The first sample after the dry impulse that is not silent: the start of the first repeat.
int firstRepeatFrame (const juce::AudioBuffer<float>& audio)
{
    for (int i = 1; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            if (std::abs (audio.getSample (channel, i)) > 1.0e-4f)
                return i;
    return -1;
}

TEST_P (RepeatTimingTest, FirstRepeatOfAnImpulseSoundsAtTheDelayTime)
{
    const auto& c = GetParam();
    TestAudio::write (file ("impulse.wav"), TestAudio::impulse (2, (int) (2.5 * TestAudio::sampleRate), 0.5f));

    juce::StringArray arguments { file ("impulse.wav").getFullPathName(), file ("out.wav").getFullPathName(), "--float", "--bpm", c.bpm, "--set", "modDepth=0" };
    for (const auto* setting : c.settings)
        arguments.add (setting);
    const auto output = renderAudio (arguments, file ("out.wav"));

    // Two samples either way leave room for the interpolation of a fractional delay.
    const auto expectedFrame = c.expectedMs * TestAudio::sampleRate / 1000.0;
    EXPECT_NEAR (firstRepeatFrame (output), expectedFrame, 2.0) << "expected at " << c.expectedMs << " ms";
}

INSTANTIATE_TEST_SUITE_P (Renderer, RepeatTimingTest, ::testing::ValuesIn (repeatCases), [] (const auto& row)
                          { return std::string (row.param.name); });
} // namespace
