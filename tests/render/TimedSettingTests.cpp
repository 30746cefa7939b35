#include "RenderFixture.h"

namespace
{
// Half a second of noise into a plain 100 ms echo at 50 % feedback, wet
// only, with settings given at times of the render.
class TimedSettingTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        auto phrase = TestAudio::impulse (2, (int) TestAudio::sampleRate, 0.0f);
        const auto noise = TestAudio::noise (2, (int) (0.5 * TestAudio::sampleRate), 0.5f);
        for (int channel = 0; channel < 2; ++channel)
            phrase.copyFrom (channel, 0, noise, channel, 0, noise.getNumSamples());
        TestAudio::write (file ("phrase.wav"), phrase);
    }

    juce::AudioBuffer<float> renderPhrase (juce::StringArray extraArguments, const juce::String& outputName)
    {
        juce::StringArray arguments { file ("phrase.wav").getFullPathName(), file (outputName).getFullPathName(), "--float", "--tail", "7", "--set", "sync=Off", "--set", "timeMs=100", "--set", "feedback=50", "--set", "mode=Stereo", "--set", "mix=100" };
        arguments.addArray (extraArguments);
        return renderAudio (arguments, file (outputName));
    }

    static double levelDb (const juce::AudioBuffer<float>& audio, double from, double to) { return 20.0 * std::log10 (TestAudio::rms (audio, from, to) + 1.0e-12); }
};
} // namespace

// FREEZE set on after the phrase holds its repeats at one level through the
// tail; set off, they decay again.
TEST_F (TimedSettingTest, FreezeOnAtATimeHoldsTheRepeatsAndOffLetsThemDecay)
{
    const auto held = renderPhrase ({ "--set-at", "0.6", "freeze=On", "--set-at", "6", "freeze=Off" }, "held.wav");
    ASSERT_EQ (held.getNumSamples(), (int) (8.0 * TestAudio::sampleRate));
    EXPECT_GT (levelDb (held, 1.0, 3.0), -30.0);
    EXPECT_NEAR (levelDb (held, 4.0, 6.0), levelDb (held, 1.0, 3.0), 0.1);
    EXPECT_LT (levelDb (held, 7.0, 8.0), levelDb (held, 4.0, 6.0) - 30.0);

    const auto free = renderPhrase ({}, "free.wav");
    EXPECT_LT (levelDb (free, 4.0, 6.0), levelDb (held, 4.0, 6.0) - 60.0) << "without FREEZE the repeats die away";
}

// A timed setting lands on its sample: the host's blocks end there, so the
// render is the same whatever the block size, but for what the engine's
// rest clears below -120 dB where a block of silence starts.
TEST_F (TimedSettingTest, LandsOnItsSampleWhateverTheBlockSize)
{
    const juce::StringArray timed { "--set-at", "0.61234", "freeze=On", "--set-at", "0.61234", "timeMs=130", "--set-at", "3.3333", "freeze=Off" };
    auto inBigBlocks = timed, inSmallBlocks = timed;
    inBigBlocks.addArray ({ "--block", "4096" });
    inSmallBlocks.addArray ({ "--block", "37" });
    const auto big = renderPhrase (inBigBlocks, "big.wav");
    const auto small = renderPhrase (inSmallBlocks, "small.wav");
    ASSERT_EQ (big.getNumSamples(), small.getNumSamples());
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < big.getNumSamples(); ++i)
            ASSERT_NEAR (big.getSample (channel, i), small.getSample (channel, i), 1.0e-6f) << "channel " << channel << ", sample " << i;
}
