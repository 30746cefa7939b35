#include "RenderFixture.h"

namespace
{
// "Kick SC Lead" at 120 BPM: Ping-Pong repeats of a short burst every 375 ms,
// ducked by whatever plays on the sidechain.
class SidechainDuckingTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        auto burst = TestAudio::impulse (2, (int) (3.0 * TestAudio::sampleRate), 0.0f);
        const auto noise = TestAudio::noise (2, (int) (0.04 * TestAudio::sampleRate), 0.5f);
        for (int channel = 0; channel < 2; ++channel)
            burst.copyFrom (channel, 0, noise, channel, 0, noise.getNumSamples());
        TestAudio::write (file ("lead.wav"), burst);

        // A low tone from 0.3 s to 0.9 s, where the file ends: the renderer pads the rest with silence.
        TestAudio::write (file ("kick.wav"), TestAudio::toneFrom (1, (int) (0.9 * TestAudio::sampleRate), (int) (0.3 * TestAudio::sampleRate), 60.0, 0.5f));
    }

    juce::AudioBuffer<float> renderLead (juce::StringArray extraArguments, const juce::String& outputName)
    {
        juce::StringArray arguments { file ("lead.wav").getFullPathName(), file (outputName).getFullPathName(), "--float", "--bpm", "120", "--preset", "Kick SC Lead" };
        arguments.addArray (extraArguments);
        return renderAudio (arguments, file (outputName));
    }

    static double repeatLevel (const juce::AudioBuffer<float>& audio, int repeat)
    {
        const auto start = 0.375 * repeat;
        return TestAudio::rms (audio, start, start + 0.05);
    }
};

TEST_F (SidechainDuckingTest, RepeatsStepBackWhileTheSidechainPlaysAndReturnAfterIt)
{
    const auto ducked = renderLead ({ "--sidechain", file ("kick.wav").getFullPathName() }, "ducked.wav");
    const auto free = renderLead ({}, "free.wav");
    ASSERT_EQ (ducked.getNumSamples(), free.getNumSamples());

    for (const auto repeat : { 1, 2 }) // at 0.375 s and 0.75 s, under the tone
        EXPECT_LT (repeatLevel (ducked, repeat), 0.5 * repeatLevel (free, repeat)) << "repeat " << repeat;

    for (const auto repeat : { 5, 6, 7 }) // from 1.875 s on, the release long over
        EXPECT_NEAR (repeatLevel (ducked, repeat) / repeatLevel (free, repeat), 1.0, 0.02) << "repeat " << repeat;
}

TEST_F (SidechainDuckingTest, WithoutASidechainNothingIsDucked)
{
    const auto free = renderLead ({}, "free.wav");
    const auto undisturbed = renderLead ({ "--set", "ducking=0" }, "undisturbed.wav");
    ASSERT_EQ (free.getNumSamples(), undisturbed.getNumSamples());

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < free.getNumSamples(); ++i)
            ASSERT_NEAR (free.getSample (channel, i), undisturbed.getSample (channel, i), 1.0e-6f) << "channel " << channel << ", sample " << i;
}
} // namespace
