#include "RenderFixture.h"

namespace
{
struct BypassCase
{
    const char* name;
    const char* input; // file name: its extension picks the format
    int inputBits; // Ogg: ignored
    int channels;
    double sampleRate;
    int frames;
    const char* block;
    const char* output;
    bool floatOutput;
};

void PrintTo (const BypassCase& c, std::ostream* out) { *out << c.name; }

const BypassCase bypassCases[] = {
    { "StereoFloatWav", "in.wav", 32, 2, 48000.0, 48000, "512", "out.wav", true },
    { "MonoFloatWavOddBlocks", "in.wav", 32, 1, 48000.0, 48000, "37", "out.wav", true },
    { "SingleSampleBlocks", "in.wav", 32, 2, 48000.0, 4800, "1", "out.wav", true },
    { "At44k1", "in.wav", 32, 2, 44100.0, 44100, "512", "out.wav", true },
    { "Wav24To24", "in.wav", 24, 2, 48000.0, 48000, "512", "out.wav", false },
    { "Aiff24ToFloat", "in.aiff", 24, 2, 48000.0, 48000, "512", "out.wav", true },
    { "Flac24ToFlac", "in.flac", 24, 2, 48000.0, 48000, "512", "out.flac", false },
    { "OggToFloat", "in.ogg", 16, 2, 48000.0, 48000, "512", "out.wav", true },
};

class BypassTest : public RenderFixture,
                   public ::testing::WithParamInterface<BypassCase>
{
};

// Bypassed from the first sample on, the plug-in hands the input back
// untouched, whatever the format, layout, rate and block size.
TEST_P (BypassTest, OutputEqualsTheInputSampleForSample)
{
    const auto& c = GetParam();
    TestAudio::write (file (c.input), TestAudio::noise (c.channels, c.frames, 0.7f), c.inputBits, c.sampleRate);
    const auto input = TestAudio::read (file (c.input));
    ASSERT_EQ (input.getNumSamples(), c.frames);

    juce::StringArray arguments { file (c.input).getFullPathName(), file (c.output).getFullPathName(), "--set", "bypass=1", "--block", c.block, "--preset", "Dub Wide" };
    if (c.floatOutput)
        arguments.add ("--float");
    const auto output = renderAudio (arguments, file (c.output));

    ASSERT_EQ (output.getNumChannels(), c.channels);
    ASSERT_EQ (output.getNumSamples(), c.frames);
    // JUCE writes a float x as round ((2^31 - 1) x) shifted down to 24 bits,
    // so 24-bit samples above half scale come back one step lower.
    const auto tolerance = c.floatOutput ? 0.0f : 1.0f / 8388607.0f;
    for (int channel = 0; channel < c.channels; ++channel)
        for (int i = 0; i < c.frames; ++i)
            ASSERT_NEAR (output.getSample (channel, i), input.getSample (channel, i), tolerance) << "channel " << channel << ", sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Renderer, BypassTest, ::testing::ValuesIn (bypassCases), [] (const auto& row)
                          { return std::string (row.param.name); });
} // namespace
