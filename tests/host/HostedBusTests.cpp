/*
 * Checks the plug-in's buses as a host sees them: their names and defaults, which layouts it
 * agrees to, and that the agreed ones process audio. One table of layouts drives the last two
 * tests, the first asking about each row and the second running a block of noise through the
 * accepted rows.
 */
#include "HostFixture.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;

struct LayoutCase
{
    const char* what;
    Set input, output, sidechain;
    bool accepted;
};

// An accepted row needs equal input and output sets: the processing test hands only the input set
// to the fixture, which uses it for both main buses, and then reads as many channels as the output
// set has.
const LayoutCase layoutCases[] = {
    { "stereo", Set::stereo(), Set::stereo(), Set::disabled(), true },
    { "mono", Set::mono(), Set::mono(), Set::disabled(), true },
    { "stereo with mono sidechain", Set::stereo(), Set::stereo(), Set::mono(), true },
    { "stereo with stereo sidechain", Set::stereo(), Set::stereo(), Set::stereo(), true },
    { "mono with stereo sidechain", Set::mono(), Set::mono(), Set::stereo(), true },
    { "mono in, stereo out", Set::mono(), Set::stereo(), Set::disabled(), false },
    { "stereo in, mono out", Set::stereo(), Set::mono(), Set::disabled(), false },
    { "quad sidechain", Set::stereo(), Set::stereo(), Set::quadraphonic(), false },
};

juce::AudioProcessor::BusesLayout makeLayout (const LayoutCase& c)
{
    juce::AudioProcessor::BusesLayout layout;
    // The order matters: main first, sidechain second. A disabled sidechain keeps its place as an
    // empty set.
    layout.inputBuses = { c.input, c.sidechain };
    layout.outputBuses = { c.output };
    return layout;
}
} // namespace

TEST (HostedBuses, SidechainBusIsPresentAndDisabledByDefault)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    auto& plugin = host->plugin();

    // These counts are asserted because the lines below dereference the buses they ask for.
    ASSERT_EQ (plugin.getBusCount (true), 2);
    ASSERT_EQ (plugin.getBusCount (false), 1);
    EXPECT_EQ (plugin.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin.getBus (true, 0)->getCurrentLayout(), Set::stereo());
    EXPECT_EQ (plugin.getBus (false, 0)->getCurrentLayout(), Set::stereo());

    auto* sidechain = plugin.getBus (true, 1);
    EXPECT_EQ (sidechain->getName(), "Sidechain");
    EXPECT_FALSE (sidechain->isEnabled());
    EXPECT_FALSE (sidechain->isEnabledByDefault());
}

TEST (HostedBuses, HostNegotiatesOnlyMatchingMainLayouts)
{
    juce::String error;
    auto instance = HostedSorvane::createInstance (48000.0, 512, error);
    ASSERT_NE (instance, nullptr) << error;

    // This only asks and leaves the instance's layout as it was, so one instance serves all rows,
    // and a wrong answer does not stop the rest.
    for (const auto& c : layoutCases)
        EXPECT_EQ (instance->checkBusesLayoutSupported (makeLayout (c)), c.accepted) << c.what;
}

TEST (HostedBuses, EveryAcceptedLayoutProcessesABlock)
{
    for (const auto& c : layoutCases)
    {
        if (! c.accepted)
            continue;
        SCOPED_TRACE (c.what);

        HostSettings settings;
        settings.mainBus = c.input;
        settings.sidechain = c.sidechain;
        auto host = HostedSorvane::create (settings);
        ASSERT_NE (host, nullptr);
        EXPECT_EQ (host->plugin().getBus (true, 1)->isEnabled(), c.sidechain != Set::disabled());

        // Inputs share one buffer, main channels first. Mono with a stereo sidechain gives 1 + 2 =
        // 3 channels, with the sidechain in channels 1 and 2; a disabled set adds 0.
        const auto channels = c.input.size() + c.sidechain.size();
        ASSERT_EQ (host->plugin().getTotalNumInputChannels(), channels);
        juce::AudioBuffer<float> buffer (channels, settings.blockSize);
        // The fixed seed gives every row the same noise sequence, from -1 up to 1, on the
        // sidechain channels too.
        juce::Random random (7);
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        host->process (buffer);

        // Only the output's channels are checked, as the sidechain channels after them carry
        // input.
        for (int ch = 0; ch < c.output.size(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (ch, i))) << "channel " << ch << " sample " << i;
    }
}
