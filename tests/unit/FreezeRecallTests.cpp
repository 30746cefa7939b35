#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace ProcessorHarness;

// Settings recalled while FREEZE holds: a preset sets FREEZE as the preset
// has it (off in every factory preset, so the hold lets go and dies away
// under the preset's feedback), a restored state as it was saved; neither
// clears what the lines hold.
namespace
{
constexpr double rate = 48000.0;

class FreezeRecall : public ::testing::Test
{
protected:
    // Half a second of programme into a plain 100 ms echo, then FREEZE.
    void SetUp() override
    {
        makePlainEcho (processor, 100.0f, 50.0f);
        prepare (processor, rate, 512);
        auto phrase = programme (2, (int) (0.5 * rate));
        render (processor, phrase);
        setParameter (processor, Param::freeze.id, 1.0f);
    }

    // The level of the last of that many seconds of silence in, in dB.
    double levelAfter (double seconds)
    {
        auto io = silence (2, (int) (seconds * rate));
        render (processor, io);
        const int last = (int) (0.5 * rate);
        return juce::Decibels::gainToDecibels (io.getRMSLevel (0, io.getNumSamples() - last, last), -200.0f);
    }

    juce::MemoryBlock savedState()
    {
        juce::MemoryBlock blob;
        processor.getStateInformation (blob);
        return blob;
    }

    void restore (const juce::MemoryBlock& blob) { processor.setStateInformation (blob.getData(), (int) blob.getSize()); }

    bool frozen() const { return processor.parameters.getRawParameterValue (Param::freeze.id)->load() > 0.5f; }

    SorvaneProcessor processor;
};
} // namespace

TEST_F (FreezeRecall, AFactoryPresetLetsTheHoldGoAndItDiesAway)
{
    const double held = levelAfter (2.0);
    ASSERT_GT (held, -40.0);
    processor.setCurrentProgram (0);
    EXPECT_FALSE (frozen());
    const double soon = levelAfter (0.5);
    EXPECT_GT (soon, held - 20.0) << "the hold dies away, it does not drop out";
    EXPECT_LT (levelAfter (3.0), held - 40.0);
}

TEST_F (FreezeRecall, ARestoredStateSetsFreezeAsItWasSavedAndTheLinesKeepWhatTheyHold)
{
    const double held = levelAfter (2.0);
    const auto frozenState = savedState();
    setParameter (processor, Param::freeze.id, 0.0f);
    const auto freeState = savedState();
    setParameter (processor, Param::freeze.id, 1.0f);

    restore (frozenState);
    EXPECT_TRUE (frozen());
    EXPECT_NEAR (levelAfter (2.0), held, 0.1);

    restore (freeState);
    EXPECT_FALSE (frozen());
    EXPECT_LT (levelAfter (3.0), held - 40.0);
}
